#pragma once

#include <QLabel>
#include <memory>

class QMenu;

namespace nomorika::ui {

// A result in whole yen: shown whole at its place, copied whole, and read
// by a screen reader with its caption and unit.
class ResultFigure : public QLabel {
 public:
  ResultFigure(QString caption, QWidget* parent = nullptr);

  void showFigure(const QString& figure);
  // The unit a screen reader says after the figure; 円 unless set.
  void setUnit(QString unit) { unit_ = std::move(unit); }
  // The size the figure is shown at when it fits.
  void setFigurePoints(double points);

  // A menu with コピー, the figure as shown.
  std::unique_ptr<QMenu> createContextMenu();

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void fitFont();

  QString caption_;
  QString unit_ = QStringLiteral("円");
  QFont baseFont_;
};

}  // namespace nomorika::ui
