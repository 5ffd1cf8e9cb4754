/*
 * Runs an entry field through typed keys, input-method commits, pastes, drops and its context
 * menu, and checks the text it then shows. The typing and paste cases are rows of tables: a slot
 * ending in _data fills the rows, and the slot of the same name plays them against a new field.
 * Key scripts go through play(), where a name in braces such as {BS} or {CTRL+V} stands for a key.
 * Where a refusal matters, the field gets a callback that counts beeps. The clipboard belongs to
 * the whole process, so a test that pastes sets it first.
 */
#include "ui/entry_field.h"

#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

#include "tests/ui/language_fixture.h"
#include "tests/ui/offscreen_main.h"
#include "tests/ui/typing.h"

using nomorika::test::play;
using nomorika::ui::EntryField;
using Kind = EntryField::Kind;
// The test tables store their cells type-erased, so addColumn and QFETCH need Kind known to Qt's
// meta-type system. The macro specialises a Qt template and therefore stands at global scope,
// outside the namespace below.
Q_DECLARE_METATYPE(Kind)

namespace {

// A field whose beeps are counted.
struct CountedField {
  // The field's callback holds this struct's address, so a CountedField must stay where it was
  // built. Members are initialised in this order, so the count is already 0 while the field is
  // constructed.
  int beeps = 0;
  EntryField field;
  explicit CountedField(Kind kind) : field{kind, [this] { ++beeps; }} {}
};

// Matches the start of the text because an item may carry its shortcut after a tab. The first
// match wins. A missing item ends the run through qFatal, so callers may use the result without a
// null check.
QAction* menuAction(QMenu& menu, const QString& captionStart) {
  for (QAction* action : menu.actions()) {
    if (action->text().startsWith(captionStart)) return action;
  }
  qFatal("no menu item %s", qPrintable(captionStart));
}

// Each way a paste reaches a field.
enum class PasteBy { Menu, CtrlV, ShiftInsert };

// Sends one paste by the chosen way and returns nothing; the caller puts the text on the clipboard
// beforehand and then looks at the field and its beep count. The two key ways go through the
// field's own key handling, the menu way through the triggered action.
void pasteBy(EntryField& field, PasteBy way) {
  switch (way) {
    case PasteBy::Menu: {
      auto menu = field.createContextMenu();
      menuAction(*menu, "貼り付け")->trigger();
      break;
    }
    case PasteBy::CtrlV:
      QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
      break;
    case PasteBy::ShiftInsert:
      QTest::keyClick(&field, Qt::Key_Insert, Qt::ShiftModifier);
      break;
  }
}

}  // namespace

class EntryFieldTest : public QObject {
  Q_OBJECT

 private slots:
  // Each row gives the kind of field, the keys played into it and the text it must show at the
  // end. The rows are run by typing(), which first puts 999 on the clipboard.
  void typing_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");

    QTest::newRow("amount digits are grouped by threes") << Kind::Amount << "1234567"
                                                         << "1,234,567";
    // A 0 in front is dropped as it is typed, so the next row's 05 ends as 5 rather than as 05.
    QTest::newRow("a leading 0 leaves the amount empty") << Kind::Amount << "0"
                                                         << "";
    QTest::newRow("0 then 5 in an amount shows 5") << Kind::Amount << "05"
                                                   << "5";
    QTest::newRow("a leading 0 leaves the term empty") << Kind::Term << "0"
                                                       << "";
    QTest::newRow("0 then 5 in a term shows 5") << Kind::Term << "05"
                                                << "5";
    // Backspace takes the 4 from 1,234 and leaves 1,23; the comma is now out of place, so the
    // digits are grouped anew as 123.
    QTest::newRow("backspace in 1,234 regroups to 123") << Kind::Amount << "1234{BS}"
                                                        << "123";
    // Home and Right put the caret behind the 1, so the digits become 1923 and are shown as 1,923.
    QTest::newRow("9 typed between 1 and 2 regroups") << Kind::Amount << "123{HOME}{RIGHT}9"
                                                      << "1,923";
    // The limit counts digits, not commas: ten digits take thirteen characters when grouped.
    QTest::newRow("nine digits take a tenth") << Kind::Amount << "1234567890"
                                              << "1,234,567,890";
    QTest::newRow("ten digits take no more") << Kind::Amount << "12345678901"
                                             << "1,234,567,890";
    QTest::newRow("the term takes two digits") << Kind::Term << "123"
                                               << "12";
    // Delete empties the whole field wherever the caret is. An ordinary forward delete from the
    // start would leave 234.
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
    // Of the seven characters typed, 1, the point and 5 stay; the others are dropped one by one
    // without ending the input.
    QTest::newRow("the rate keeps digits and points") << Kind::Rate << "1a.-5 ,"
                                                      << "1.5";
    QTest::newRow("the rate is shown as typed") << Kind::Rate << "2.50"
                                                << "2.50";
    // While typing, the rate field checks characters and length, not whether they form a number.
    QTest::newRow("the rate takes any number of points") << Kind::Rate << "..1.2"
                                                         << "..1.2";
    // The point counts towards the six characters, so the final 6 of 12.3456 finds no room.
    QTest::newRow("the rate takes six characters") << Kind::Rate << "12.3456"
                                                   << "12.345";
    QTest::newRow("enter is dropped") << Kind::Amount << "12{ENTER}3"
                                      << "123";
    // The full-width 2 is a digit to Unicode, but not one of ASCII 0 to 9, so a general digit test
    // would wrongly let it in.
    QTest::newRow("full-width digits are dropped") << Kind::Amount << "1２3"
                                                   << "13";
    QTest::newRow("home and end move the caret") << Kind::Amount << "12{HOME}{END}3"
                                                 << "123";

    // Over a selection the digit limit still holds.
    QTest::newRow("a digit typed over a selected comma keeps ten digits")
        << Kind::Amount << "1234567890{HOME}{RIGHT}{SHIFT+RIGHT}5"
        << "1,234,567,890";
    // Shift+Right selects the 1, and the 5 takes its place, so the count stays at ten. In the row
    // above the selection holds just the comma: there the 5 would be an eleventh digit, and the
    // text stays as it was.
    QTest::newRow("a digit typed over a selected digit replaces it") << Kind::Amount << "1234567890{HOME}{SHIFT+RIGHT}5"
                                                                     << "5,234,567,890";
    QTest::newRow("a digit typed over a selected term digit replaces it") << Kind::Term << "12{HOME}{SHIFT+RIGHT}3"
                                                                          << "32";
    // A stray comma left by a deletion is regrouped away.
    QTest::newRow("deleting the first digit leaves no leading comma") << Kind::Amount << "1234{HOME}{SHIFT+RIGHT}{BS}"
                                                                      << "234";
    // Three times Shift+Left selects 234; removing it leaves "1," and the comma must go too.
    QTest::newRow("deleting the last three digits leaves no trailing comma")
        << Kind::Amount << "1234{END}{SHIFT+LEFT}{SHIFT+LEFT}{SHIFT+LEFT}{BS}"
        << "1";
    // The field shows 86,940. Ctrl+Backspace removes the last word, 940, and leaves a comma at the
    // end that is then taken away.
    QTest::newRow("ctrl+backspace leaves no trailing comma") << Kind::Amount << "86940{CTRL+BS}"
                                                             << "86";
    // The first digit's removal leaves 234, not ",234", so 5 and 6 at the end make 23456, grouped
    // as 23,456.
    QTest::newRow("digits typed after a repaired comma regroup") << Kind::Amount << "1234{HOME}{SHIFT+RIGHT}{BS}{END}56"
                                                                 << "23,456";
    // Compose and dead keys arrive as input-method commits.
    QTest::newRow("a composed ½ is dropped") << Kind::Amount << "1{IM:½}"
                                             << "1";
    QTest::newRow("a dead-key á is dropped") << Kind::Term << "{IM:á}1"
                                             << "1";
    QTest::newRow("a composed © is dropped from a rate") << Kind::Rate << "1.5{IM:©}"
                                                         << "1.5";
    // The commit goes through the same grouping as a key: 12, then 123, then 1,234.
    QTest::newRow("a committed digit is taken") << Kind::Amount << "12{IM:3}4"
                                                << "1,234";
    // A commit is taken character by character up to the limit: after 1 there is room for the 2,
    // while 3 and 4 are dropped. A paste of the same kind is refused as a whole instead.
    QTest::newRow("a commit keeps the digit limit") << Kind::Term << "1{IM:234}"
                                                    << "12";
    // Editing shortcuts act; control characters never enter.
    QTest::newRow("ctrl+v pastes") << Kind::Amount << "1{CTRL+V}"
                                   << "1,999";
    QTest::newRow("ctrl+x cuts") << Kind::Rate << "1.5{SELALL}{CTRL+X}"
                                 << "";
    QTest::newRow("ctrl+a selects all") << Kind::Amount << "1234{CTRL+A}5"
                                        << "5";
    // One undo step is one key together with its regrouping, so 1,234 goes back to 123 and not to
    // 1,23.
    QTest::newRow("ctrl+z undoes the last key") << Kind::Amount << "1234{CTRL+Z}"
                                                << "123";
    // Two undos lead to 12, and one redo brings back 123.
    QTest::newRow("ctrl+y redoes it") << Kind::Amount << "1234{CTRL+Z}{CTRL+Z}{CTRL+Y}"
                                      << "123";
    // The undo leaves "1." and the 7 makes 1.7. Had the redo survived that key, Ctrl+Y would
    // change the text again.
    QTest::newRow("a key after an undo drops the redo") << Kind::Rate << "1.5{CTRL+Z}7{CTRL+Y}"
                                                        << "1.7";
    // Two keys were typed but three undos are sent; the extra one finds nothing to undo.
    QTest::newRow("undo goes back to the empty field") << Kind::Term << "12{CTRL+Z}{CTRL+Z}{CTRL+Z}"
                                                       << "";
    // These shortcuts edit the line on some platforms. Were Ctrl+U to clear it here, the 1 would
    // be lost and the field would show 2.
    QTest::newRow("other control characters are dropped") << Kind::Rate << "1{CTRL+B}{CTRL+K}{CTRL+U}2"
                                                          << "12";
  }

  // Plays one row. The last check expects the caret at the end in the amount and term fields,
  // unless text is selected; the rate is left out because its edits stay where the caret is.
  void typing() {
    QFETCH(Kind, kind);
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    // Set for each row, since earlier rows may have cut other text to the clipboard; the ctrl+v
    // row depends on it, turning 1 into 1,999.
    QApplication::clipboard()->setText("999");
    EntryField field{kind};
    play(field, keys);
    QCOMPARE(field.text(), shown);
    // A dropped character leaves a selection as it was.
    if (kind != Kind::Rate && !field.hasSelectedText()) QCOMPARE(field.cursorPosition(), field.text().size());
  }

  void eachDigitRegroupsWithTheCaretAtTheEnd() {
    EntryField field{Kind::Amount};
    const QString steps[] = {"1", "12", "123", "1,234", "12,345", "123,456", "1,234,567"};
    // i + 1 is both the digit typed and the number of digits so far. At the fourth step the text
    // is 1,234, so the caret must be at 5, past the comma.
    for (int i = 0; i < 7; ++i) {
      QTest::keyClicks(&field, QString::number(i + 1));
      QCOMPARE(field.text(), steps[i]);
      QCOMPARE(field.cursorPosition(), field.text().size());
    }
  }

  // In the rate field, where a paste may go anywhere, the caret follows the text pasted.
  void aPasteIntoTheRateLeavesTheCaretAfterIt() {
    EntryField field{Kind::Rate};
    field.setText("15");
    field.setCursorPosition(1);
    QApplication::clipboard()->setText("2.");
    field.pasteFromClipboard();
    QCOMPARE(field.text(), "12.5");
    // The caret was at 1 and two characters came in, so it now stands at 3, before the 5.
    QCOMPARE(field.cursorPosition(), 3);
  }

  void copyAndCutPutTheTextOnTheClipboard() {
    EntryField field{Kind::Amount};
    play(field, "1234{CTRL+A}{CTRL+C}");
    QCOMPARE(QApplication::clipboard()->text(), "1,234");
    // The copy leaves the selection in place, so Ctrl+X needs no new one. The clipboard reads the
    // same as before; the emptied field is what shows that the cut acted.
    play(field, "{CTRL+X}");
    QCOMPARE(QApplication::clipboard()->text(), "1,234");
    QCOMPARE(field.text(), "");
  }

  // A paste is taken whole, with no beep, or refused whole, with one beep and the field as it was.
  // Each row is run by paste() for all three ways of pasting.
  void paste_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("before");  // keys played before the paste
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("beeps");

    QTest::newRow("digits are grouped") << Kind::Amount << ""
                                        << "1234"
                                        << "1,234" << 0;
    QTest::newRow("commas where grouping puts them are taken") << Kind::Amount << ""
                                                               << "1,234,567"
                                                               << "1,234,567" << 0;
    // Space and line breaks at both ends are removed before the text is judged; a space between
    // digits is refused, as a later row shows.
    QTest::newRow("spaces around the text are ignored") << Kind::Amount << ""
                                                        << "  1234\n"
                                                        << "1,234" << 0;
    QTest::newRow("ten digits are taken") << Kind::Amount << ""
                                          << "9999999999"
                                          << "9,999,999,999" << 0;
    // Cutting to ten digits would leave 1,234,567,890, which looks like a proper amount but is not
    // the one copied.
    QTest::newRow("thirteen digits are refused, not cut") << Kind::Amount << ""
                                                          << "1234567890123"
                                                          << "" << 1;
    // This number is above the largest signed 64-bit integer, about 9.22 × 10^18, so a check that
    // converted it to one first would overflow.
    QTest::newRow("twenty digits are refused") << Kind::Amount << ""
                                               << "12345678901234567890"
                                               << "" << 1;
    // Simply stripping the commas would turn this text into 1,234.
    QTest::newRow("commas out of place are refused") << Kind::Amount << ""
                                                     << "1,2,3,4"
                                                     << "" << 1;
    QTest::newRow("a decimal amount is refused") << Kind::Amount << ""
                                                 << "12.345"
                                                 << "" << 1;
    QTest::newRow("a text that is no number is refused") << Kind::Amount << ""
                                                         << "abc"
                                                         << "" << 1;
    QTest::newRow("a space inside is refused") << Kind::Amount << ""
                                               << "12 345"
                                               << "" << 1;
    QTest::newRow("a paste into a filled field within ten digits") << Kind::Amount << "1234567"
                                                                   << "890"
                                                                   << "1,234,567,890" << 0;
    // Seven digits and ten more would make seventeen; none of the pasted ones is taken.
    QTest::newRow("a paste that would pass ten digits leaves the field") << Kind::Amount << "1234567"
                                                                         << "1234567890"
                                                                         << "1,234,567" << 1;
    // The limit is judged on the text as it would be after the paste, without the selected part
    // that the paste replaces.
    QTest::newRow("a paste over the whole text replaces it") << Kind::Amount << "1234567{SELALL}"
                                                             << "98"
                                                             << "98" << 0;
    // The refusal must come before the selected text is removed, or the field would be left empty.
    QTest::newRow("fifty digits over the whole text are refused")
        << Kind::Amount << "1234567{SELALL}" << QString(50, '7') << "1,234,567" << 1;
    QTest::newRow("a term of two digits is taken") << Kind::Term << ""
                                                   << "35"
                                                   << "35" << 0;
    QTest::newRow("a term of three digits is refused") << Kind::Term << ""
                                                       << "123"
                                                       << "" << 1;
    QTest::newRow("a term that would pass two digits is refused") << Kind::Term << "1"
                                                                  << "23"
                                                                  << "1" << 1;
    QTest::newRow("a rate of six characters is taken") << Kind::Rate << ""
                                                       << "12.345"
                                                       << "12.345" << 0;
    QTest::newRow("a rate of seven characters is refused") << Kind::Rate << ""
                                                           << "1.234567"
                                                           << "" << 1;
    QTest::newRow("a plus sign in a rate is refused") << Kind::Rate << ""
                                                      << "+"
                                                      << "" << 1;
    // A typed comma is dropped from a rate, but a pasted one refuses the whole text: without it
    // 1,5 would become 15.
    QTest::newRow("a rate with a comma is refused") << Kind::Rate << ""
                                                    << "1,5"
                                                    << "" << 1;
    QTest::newRow("a rate pasted at the caret") << Kind::Rate << "15{HOME}{RIGHT}"
                                                << ".2"
                                                << "1.25" << 0;
    // Blank text trims to nothing, which counts as neither a paste nor a refusal: no change and no
    // beep.
    QTest::newRow("an empty clipboard changes nothing") << Kind::Rate << "1.5"
                                                        << "  "
                                                        << "1.5" << 0;
  }

  void paste() {
    QFETCH(Kind, kind);
    QFETCH(QString, before);
    QFETCH(QString, clipboard);
    QFETCH(QString, shown);
    QFETCH(int, beeps);
    // A new field for each way, so that text and beep count start afresh. The count also covers
    // the keys in before, which therefore must not beep themselves.
    for (PasteBy way : {PasteBy::Menu, PasteBy::CtrlV, PasteBy::ShiftInsert}) {
      CountedField counted{kind};
      play(counted.field, before);
      QApplication::clipboard()->setText(clipboard);
      pasteBy(counted.field, way);
      QCOMPARE(counted.field.text(), shown);
      QCOMPARE(counted.beeps, beeps);
    }
  }

  void aDropIsTakenWholeOrNotAtAll() {
    struct Drop {
      QString before, dropped, shown;
      int beeps;
    };
    const Drop drops[] = {
        {"", "1234", "1,234", 0},
        {"", "1234567890123", "", 1},
        {"12", "3", "123", 0},  // dropped at the right end, after the digits
        {"123456789", "12", "123,456,789", 1},
    };
    for (const auto& [before, dropped, shown, beeps] : drops) {
      CountedField counted{Kind::Amount};
      // Fixes the box size so that the drop point at x 195, y 15 lies inside it, near the right
      // edge and behind the text.
      counted.field.resize(200, 30);
      play(counted.field, before);
      QMimeData mime;
      mime.setText(dropped);
      // A drag enters a widget before it is dropped there, so both events are sent in that order.
      // Each keeps a pointer to mime, which must outlive them.
      QDragEnterEvent enter{QPoint(195, 15), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier};
      QApplication::sendEvent(&counted.field, &enter);
      QDropEvent drop{QPointF(195, 15), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier};
      QApplication::sendEvent(&counted.field, &drop);
      QCOMPARE(counted.field.text(), shown);
      // In the last case nine digits and two more would make eleven, so not even the one digit
      // that fits is taken.
      QCOMPARE(counted.beeps, beeps);
    }
  }

  // The Delete key also drops the undo history, so a cleared value cannot be brought back; the
  // menu's 削除 differs, as the next test shows.
  void deleteForgetsTheEdits() {
    EntryField field{Kind::Rate};
    play(field, "2.5{DEL}1{DEL}");
    QVERIFY(!field.canUndo());
    // With no history the undos and the redo do nothing. Had one brought back old text, the 7
    // would be added to it.
    play(field, "{CTRL+Z}{CTRL+Z}{CTRL+Y}7");
    QCOMPARE(field.text(), "7");
  }

  void theContextMenuOffersWhatCanBeDone() {
    EntryField field{Kind::Amount};
    // Other tests leave text on the clipboard; with it, 貼り付け would be enabled in the empty field's
    // menu.
    QApplication::clipboard()->clear();
    auto empty = field.createContextMenu();
    for (const char* caption : {"元に戻す", "やり直す", "切り取り", "コピー", "貼り付け", "削除", "すべてを選択"}) {
      QVERIFY2(!menuAction(*empty, caption)->isEnabled(), caption);
    }
    QApplication::clipboard()->setText("5");
    play(field, "1234");
    QVERIFY(menuAction(*field.createContextMenu(), "すべてを選択")->isEnabled());
    play(field, "{SELALL}");
    auto filled = field.createContextMenu();
    // やり直す is not in this list, since nothing has been undone yet.
    for (const char* caption : {"元に戻す", "切り取り", "コピー", "貼り付け", "削除"}) {
      QVERIFY2(menuAction(*filled, caption)->isEnabled(), caption);
    }
    // With the whole text selected there is nothing more to select.
    QVERIFY(!menuAction(*filled, "すべてを選択")->isEnabled());
    // Each item names its shortcut after a tab, as Qt's own menus do; 削除 has none.
    QCOMPARE(menuAction(*filled, "元に戻す")->text(),
             QCoreApplication::translate("QLineEdit", "&Undo") + '\t' +
                 QKeySequence{QKeySequence::Undo}.toString(QKeySequence::NativeText));
    QVERIFY(!menuAction(*filled, "削除")->text().contains('\t'));
    menuAction(*filled, "削除")->trigger();
    QCOMPARE(field.text(), "");
    // Making a menu and letting it go must not touch the history: the menu made next still undoes
    // the deletion and restores 1,234.
    field.createContextMenu();
    auto afterDelete = field.createContextMenu();
    menuAction(*afterDelete, "元に戻す")->trigger();
    QCOMPARE(field.text(), "1,234");
  }

  void theContextMenuIsInTheInterfacesLanguage() {
    // Comes before the field and the menu, so they are made in English and destroyed before the
    // language goes back to Japanese.
    nomorika::test::InLanguage in{nomorika::ui::Language::English};
    EntryField field{Kind::Amount};
    auto menu = field.createContextMenu();
    for (const char* caption : {"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"}) {
      QVERIFY2(menuAction(*menu, caption), caption);
    }
  }

  void theInputMethodIsOff() {
    for (Kind kind : {Kind::Amount, Kind::Term, Kind::Rate}) {
      EntryField field{kind};
      // The commits in the typing rows are sent straight to the field, so they arrive even with
      // this attribute off.
      QVERIFY(!field.testAttribute(Qt::WA_InputMethodEnabled));
    }
  }
};

NOMORIKA_OFFSCREEN_TEST_MAIN(EntryFieldTest)
#include "entry_field_test.moc"
