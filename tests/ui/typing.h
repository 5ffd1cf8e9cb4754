#pragma once

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QtTest>

namespace nomorika::test {

// Plays a script of keys into a widget: plain characters are typed, a
// character beyond Latin-1 arrives as an input method would deliver it, and
// {BS}, {DEL}, {HOME}, {END}, {LEFT}, {RIGHT}, {SHIFT+LEFT}, {SHIFT+RIGHT},
// {ENTER} and {CTRL+BS} press that key; {CTRL+X} presses Ctrl and a letter,
// with the control character a keyboard sends; {SELALL} selects all; and
// {IM:text} commits the text through the input method, as compose and dead
// keys do.
template <typename Field>
void play(Field& field, const QString& script) {
  struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  };
  static const QHash<QString, Key> keys = {
      {"BS", {Qt::Key_Backspace, Qt::NoModifier}},       {"DEL", {Qt::Key_Delete, Qt::NoModifier}},
      {"HOME", {Qt::Key_Home, Qt::NoModifier}},          {"END", {Qt::Key_End, Qt::NoModifier}},
      {"LEFT", {Qt::Key_Left, Qt::NoModifier}},          {"RIGHT", {Qt::Key_Right, Qt::NoModifier}},
      {"SHIFT+LEFT", {Qt::Key_Left, Qt::ShiftModifier}}, {"SHIFT+RIGHT", {Qt::Key_Right, Qt::ShiftModifier}},
      {"ENTER", {Qt::Key_Return, Qt::NoModifier}},       {"CTRL+BS", {Qt::Key_Backspace, Qt::ControlModifier}},
  };
  for (qsizetype i = 0; i < script.size(); ++i) {
    if (script[i].unicode() > 0xFF) {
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
    } else if (token.startsWith("IM:")) {
      QInputMethodEvent commit;
      commit.setCommitString(token.mid(3));
      QApplication::sendEvent(&field, &commit);
    } else if (keys.contains(token)) {
      QTest::keyClick(&field, keys[token].key, keys[token].modifiers);
    } else if (token.startsWith("CTRL+") && token.size() == 6) {
      char letter = token.back().toLatin1();
      QKeyEvent press{QEvent::KeyPress, Qt::Key_A + (letter - 'A'), Qt::ControlModifier, QString{QChar(letter - '@')}};
      QApplication::sendEvent(&field, &press);
    } else {
      qFatal("unknown key %s", qPrintable(token));
    }
  }
}

}  // namespace nomorika::test
