#include "ui/entry_field.h"

#include <QClipboard>
#include <QKeyEvent>
#include <QMenu>

#include "tests/ui/offscreen_main.h"

using nomorika::ui::EntryField;
using Kind = EntryField::Kind;
Q_DECLARE_METATYPE(Kind)

namespace {

// Plays a script of keys into the field: plain characters are typed, and
// {BS}, {DEL}, {HOME}, {END}, {LEFT}, {RIGHT}, {ENTER}, {SELALL} and
// {CTRL+V} / {CTRL+X} (control characters, as a keyboard sends them) press
// that key.
void play(EntryField& field, const QString& script) {
  static const QHash<QString, Qt::Key> keys = {
      {"BS", Qt::Key_Backspace}, {"DEL", Qt::Key_Delete},  {"HOME", Qt::Key_Home},    {"END", Qt::Key_End},
      {"LEFT", Qt::Key_Left},    {"RIGHT", Qt::Key_Right}, {"ENTER", Qt::Key_Return},
  };
  for (qsizetype i = 0; i < script.size(); ++i) {
    if (script[i].unicode() > 0xFF) {  // as an input method would deliver it
      QKeyEvent press{QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString{script[i]}};
      QApplication::sendEvent(&field, &press);
      continue;
    }
    if (script[i] != '{') {
      QTest::keyClicks(&field, QString{script[i]});
      continue;
    }
    qsizetype end = script.indexOf('}', i);
    QString token = script.mid(i + 1, end - i - 1);
    i = end;
    if (token == "SELALL") {
      field.selectAll();
    } else if (token.startsWith("CTRL+")) {
      char letter = token.back().toLatin1();
      QKeyEvent press{QEvent::KeyPress, Qt::Key_A + (letter - 'A'), Qt::ControlModifier, QString{QChar(letter - '@')}};
      QApplication::sendEvent(&field, &press);
    } else {
      QTest::keyClick(&field, keys.value(token));
    }
  }
}

}  // namespace

class EntryFieldTest : public QObject {
  Q_OBJECT

 private slots:
  void typing_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");

    QTest::newRow("amount digits are grouped by threes") << Kind::Amount << "1234567"
                                                         << "1,234,567";
    QTest::newRow("a leading 0 leaves the amount empty") << Kind::Amount << "0"
                                                         << "";
    QTest::newRow("0 then 5 in an amount shows 5") << Kind::Amount << "05"
                                                   << "5";
    QTest::newRow("a leading 0 leaves the term empty") << Kind::Term << "0"
                                                       << "";
    QTest::newRow("0 then 5 in a term shows 5") << Kind::Term << "05"
                                                << "5";
    QTest::newRow("backspace in 1,234 regroups to 123") << Kind::Amount << "1234{BS}"
                                                        << "123";
    QTest::newRow("9 typed between 1 and 2 regroups") << Kind::Amount << "123{HOME}{RIGHT}9"
                                                      << "1,923";
    QTest::newRow("nine digits take a tenth") << Kind::Amount << "1234567890"
                                              << "1,234,567,890";
    QTest::newRow("ten digits take no more") << Kind::Amount << "12345678901"
                                             << "1,234,567,890";
    QTest::newRow("the term takes two digits") << Kind::Term << "123"
                                               << "12";
    QTest::newRow("delete empties with the caret at the start") << Kind::Amount << "1234{HOME}{DEL}"
                                                                << "";
    QTest::newRow("delete empties a rate") << Kind::Rate << "2.5{HOME}{RIGHT}{DEL}"
                                           << "";
    QTest::newRow("delete empties a selection's field") << Kind::Term << "12{SELALL}{DEL}"
                                                        << "";
    QTest::newRow("letters, spaces, minus and commas are dropped") << Kind::Amount << "1a b-2,3"
                                                                   << "123";
    QTest::newRow("the term drops all but digits") << Kind::Term << "a-1."
                                                   << "1";
    QTest::newRow("the rate keeps digits and points") << Kind::Rate << "1a.-5 ,"
                                                      << "1.5";
    QTest::newRow("the rate is shown as typed") << Kind::Rate << "2.50"
                                                << "2.50";
    QTest::newRow("the rate takes any number of points") << Kind::Rate << "..1.2"
                                                         << "..1.2";
    QTest::newRow("the rate takes six characters") << Kind::Rate << "12.3456"
                                                   << "12.345";
    QTest::newRow("enter is dropped") << Kind::Amount << "12{ENTER}3"
                                      << "123";
    QTest::newRow("full-width digits are dropped") << Kind::Amount << "1２3"
                                                   << "13";
    QTest::newRow("ctrl+v does not paste") << Kind::Amount << "1{CTRL+V}"
                                           << "1";
    QTest::newRow("ctrl+x does not cut") << Kind::Rate << "1.5{SELALL}{CTRL+X}"
                                         << "1.5";
    QTest::newRow("home and end move the caret") << Kind::Amount << "12{HOME}{END}3"
                                                 << "123";
  }

  void typing() {
    QFETCH(Kind, kind);
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    QApplication::clipboard()->setText("999");
    EntryField field{kind};
    play(field, keys);
    QCOMPARE(field.text(), shown);
    QCOMPARE(field.cursorPosition(), field.text().size());
  }

  void eachDigitRegroupsWithTheCaretAtTheEnd() {
    EntryField field{Kind::Amount};
    const QString steps[] = {"1", "12", "123", "1,234", "12,345", "123,456", "1,234,567"};
    for (int i = 0; i < 7; ++i) {
      QTest::keyClicks(&field, QString::number(i + 1));
      QCOMPARE(field.text(), steps[i]);
      QCOMPARE(field.cursorPosition(), field.text().size());
    }
  }

  void paste_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("shown");

    QTest::newRow("thirteen digits are regrouped, not cut") << Kind::Amount << "1234567890123"
                                                            << "1,234,567,890,123";
    QTest::newRow("an over-long paste is cut to the limit") << Kind::Amount << "12345678901234567890"
                                                            << "1,234,567,890,123";
    QTest::newRow("a non-number stays as pasted") << Kind::Amount << "abc"
                                                  << "abc";
    QTest::newRow("grouped digits are regrouped") << Kind::Amount << "1,2,3,4"
                                                  << "1,234";
    QTest::newRow("a term is cut to two characters") << Kind::Term << "123"
                                                     << "12";
    QTest::newRow("a rate is cut to six characters") << Kind::Rate << "1.234567"
                                                     << "1.2345";
  }

  void paste() {
    QFETCH(Kind, kind);
    QFETCH(QString, clipboard);
    QFETCH(QString, shown);
    QApplication::clipboard()->setText(clipboard);
    EntryField field{kind};
    field.paste();
    QCOMPARE(field.text(), shown);
  }

  void aRenderedTextLongerThanTheLimitTakesNoMoreKeys() {
    QApplication::clipboard()->setText("1234567890123");
    EntryField field{Kind::Amount};
    field.paste();
    QTest::keyClicks(&field, "4");
    QCOMPARE(field.text(), "1,234,567,890,123");
    QTest::keyClick(&field, Qt::Key_Backspace);
    QCOMPARE(field.text(), "123,456,789,012");
    QTest::keyClicks(&field, "4");
    QCOMPARE(field.text(), "123,456,789,012");
  }

  void theInputMethodIsOff() {
    for (Kind kind : {Kind::Amount, Kind::Term, Kind::Rate}) {
      EntryField field{kind};
      QVERIFY(!field.testAttribute(Qt::WA_InputMethodEnabled));
    }
  }

  void theContextMenuIsInJapanese() {
    EntryField field{Kind::Amount};
    std::unique_ptr<QMenu> menu{field.createStandardContextMenu()};
    QStringList texts;
    for (QAction* action : menu->actions()) texts << action->text();
    QVERIFY2(texts.join(' ').contains("貼り付け"), qPrintable(texts.join(' ')));
    QVERIFY2(texts.join(' ').contains("元に戻す"), qPrintable(texts.join(' ')));
  }
};

NOMORIKA_OFFSCREEN_TEST_MAIN(EntryFieldTest)
#include "entry_field_test.moc"
