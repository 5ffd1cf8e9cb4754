#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QStyle>
#include <QTabBar>
#include <QTableWidget>
#include <QTextDocument>
#include <QtTest>
#include <algorithm>

#include "ui/language.h"

namespace nomorika::test {

// The interface in `language`, as the Language menu switches it, every window retranslated.
inline void useLanguage(ui::Language language) {
  ui::Translations::of(*QCoreApplication::instance()).use(language);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

// A test's language for its scope; Japanese again after it, as the other tests expect.
struct InLanguage {
  explicit InLanguage(ui::Language language) { useLanguage(language); }
  ~InLanguage() { useLanguage(ui::Language::Japanese); }
  InLanguage(const InLanguage&) = delete;
  InLanguage& operator=(const InLanguage&) = delete;
};

inline constexpr ui::Language bothLanguages[] = {ui::Language::Japanese, ui::Language::English};
inline const char* nameOf(ui::Language language) { return language == ui::Language::English ? "English" : "Japanese"; }

// Every text the window shows or gives a screen reader, but what is typed: captions, choices, tab and
// table texts, tooltips and spoken names, in the order of its controls.
inline QStringList shownTexts(const QWidget& window) {
  QStringList texts{window.windowTitle()};
  for (const QWidget* widget : window.findChildren<QWidget*>()) {
    // Qt names a tab row's scroll buttons once, in its language then; they stay hidden while the tabs fit.
    if (qobject_cast<const QTabBar*>(widget->parentWidget())) continue;
    texts << widget->toolTip() << widget->accessibleName();
    if (auto* label = qobject_cast<const QLabel*>(widget)) texts << label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(widget)) texts << button->text();
    if (auto* group = qobject_cast<const QGroupBox*>(widget)) texts << group->title();
    if (auto* choice = qobject_cast<const QComboBox*>(widget)) {
      for (int i = 0; i < choice->count(); ++i) texts << choice->itemText(i);
    }
    if (auto* tabs = qobject_cast<const QTabBar*>(widget)) {
      for (int i = 0; i < tabs->count(); ++i) texts << tabs->tabText(i);
    }
    if (auto* table = qobject_cast<const QTableWidget*>(widget)) {
      for (int column = 0; column < table->columnCount(); ++column) {
        texts << table->horizontalHeaderItem(column)->text();
        for (int row = 0; row < table->rowCount(); ++row) texts << table->item(row, column)->text();
      }
    }
  }
  return texts;
}

// The texts with Japanese outside a pair of parentheses, or punctuation beyond ASCII: English that was missed.
inline QStringList notEnglish(const QStringList& texts) {
  static const QRegularExpression japaneseInParentheses{QStringLiteral(R"(\([^()]*[^\x00-\x7f][^()]*\))")};
  QStringList found;
  for (const QString& text : texts) {
    QString rest = QString{text}.remove(japaneseInParentheses);
    if (std::any_of(rest.begin(), rest.end(), [](QChar c) { return c.unicode() > 0x7f; })) found << text;
  }
  return found;
}

// Qt Test rows over both languages, for behaviour that must not depend on them.
inline void addLanguageColumn() { QTest::addColumn<ui::Language>("language"); }
inline void addLanguageRows() {
  addLanguageColumn();
  QTest::newRow("Japanese") << ui::Language::Japanese;
  QTest::newRow("English") << ui::Language::English;
}

inline QString describe(const QWidget* widget, const QString& text) {
  return QStringLiteral("%1 %2 \"%3\"")
      .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName(), text);
}

// Every visible text of the window that its box cuts, and every pair of sibling controls that
// overlap, as "class name \"text\"" lines; empty when all is whole.
inline QStringList cutTexts(QWidget* window) {
  QStringList cut;
  const auto widgets = window->findChildren<QWidget*>();
  for (QWidget* widget : widgets) {
    if (!widget->isVisibleTo(window)) continue;
    const QFontMetrics metrics = widget->fontMetrics();
    if (auto* label = qobject_cast<QLabel*>(widget); label && !label->text().isEmpty() && !label->wordWrap()) {
      QTextDocument document;
      document.setDefaultFont(label->font());
      document.setDocumentMargin(0);
      if (Qt::mightBeRichText(label->text()) || label->textFormat() == Qt::RichText) {
        document.setHtml(label->text());
      } else {
        document.setPlainText(label->text());
      }
      QSizeF needed = document.size();
      QRect room = label->contentsRect();
      if (needed.width() > room.width() + 1 || metrics.height() > room.height() + 1) {
        cut << describe(label, label->text());
      }
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget); button && !button->text().isEmpty()) {
      QString text = button->text().remove(QLatin1Char('&'));
      if (button->sizeHint().width() > button->width() &&
          metrics.horizontalAdvance(text) + 2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin) >
              button->width()) {
        cut << describe(button, text);
      }
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
      // A choice is whole when the box is as wide as Qt makes a box for that one text in its font.
      for (int i = 0; i < combo->count(); ++i) {
        QComboBox measure;
        measure.setFont(combo->font());
        measure.setSizeAdjustPolicy(QComboBox::AdjustToContents);
        measure.addItem(combo->itemText(i));
        if (measure.sizeHint().width() > combo->width()) cut << describe(combo, combo->itemText(i));
      }
    } else if (auto* group = qobject_cast<QGroupBox*>(widget); group && !group->title().isEmpty()) {
      if (metrics.horizontalAdvance(group->title()) + 16 > group->width()) cut << describe(group, group->title());
    } else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
      for (int i = 0; i < tabs->count(); ++i) {
        if (metrics.horizontalAdvance(tabs->tabText(i)) + 8 > tabs->tabRect(i).width()) {
          cut << describe(tabs, tabs->tabText(i));
        }
      }
    }
  }
  // Controls placed by hand may run into their neighbours; laid-out ones cannot.
  for (QWidget* widget : widgets) {
    if (!widget->isVisibleTo(window) || widget->parentWidget()->layout()) continue;
    for (QObject* other : widget->parentWidget()->children()) {
      auto* sibling = qobject_cast<QWidget*>(other);
      if (!sibling || sibling <= widget || !sibling->isVisibleTo(window) || sibling->isWindow()) continue;
      bool leaf = widget->children().isEmpty() || qobject_cast<QLabel*>(widget);
      bool otherLeaf = sibling->children().isEmpty() || qobject_cast<QLabel*>(sibling);
      if (leaf && otherLeaf && widget->geometry().intersects(sibling->geometry())) {
        cut << QStringLiteral("%1 overlaps %2").arg(describe(widget, {}), describe(sibling, {}));
      }
    }
  }
  return cut;
}

}  // namespace nomorika::test
