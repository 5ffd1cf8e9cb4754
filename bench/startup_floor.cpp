// The floor for bench/startup.py: a bare Qt window ("bare"), or one with a
// single Japanese label in the interface font ("bare-text"), linked with
// nothing but Qt Widgets, quitting once its first frame has been painted.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <cstring>

#include "bench/first_paint.h"

int main(int argc, char* argv[]) {
  QApplication app{argc, argv};
  QMainWindow window;
  if (argc > 1 && std::strcmp(argv[1], "bare-text") == 0) {
    auto* label = new QLabel{QStringLiteral("元利均等")};
    QFont font;  // the program's interface font
    font.setFamilies({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"), QStringLiteral("IPAPGothic"),
                      QStringLiteral("Noto Sans CJK JP")});
    font.setPointSizeF(12);
    label->setFont(font);
    window.setCentralWidget(label);
  }
  QuitAfterFirstPaint quitter;
  app.installEventFilter(&quitter);
  window.show();
  return QApplication::exec();
}
