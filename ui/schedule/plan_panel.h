#pragma once

#include <QGroupBox>
#include <QList>
#include <QString>
#include <functional>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace nomorika::ui {

// What the 繰上返済 and 金利の変化 panels share: rows in a scroll area that
// shows up to three and scrolls beyond, so that the window keeps its size;
// 行を追加, 計算 and 取消; a result and a refusal line. Controls are named
// after the panel: PrepaymentRows, PrepaymentRow, PrepaymentAdd, …
class PlanPanel : public QGroupBox {
  Q_OBJECT

 public:
  // A text made in the interface's language each time it is shown, so that it follows a switch.
  using Text = std::function<QString()>;

  // Whether the panel can be used at all; if not, the tooltip says why.
  void setAvailable(bool available, const QString& whyNot = {});
  void showResult(const QString& text);
  // The result said again in another language; a refusal shown stays.
  void rewordResult(const QString& text);
  // A reason made again in the new language when the language changes.
  void showRefusal(Text reason);
  // A reason as worded; its owner shows it again in another language.
  void showRefusal(const QString& reason);

  std::function<void()> onCalculate;
  std::function<void()> onCancel;

 protected:
  PlanPanel(const QString& prefix, QWidget* parent);

  // The panel's texts in the interface's language; each panel adds its own.
  virtual void retranslate();
  void changeEvent(QEvent* event) override;

  QScrollArea* rowsArea() const { return rowsArea_; }
  // 行を追加 (calling `addRow`), then 計算 and 取消 at the right.
  QHBoxLayout* buttons(const std::function<void()>& addRow);
  void addResultLines(QVBoxLayout* layout);
  QLabel* result() const { return result_; }

  // A new row, not yet shown, and its 削除 button.
  QWidget* newRow();
  QPushButton* removeButton(QWidget* row);
  void addRow(QWidget* row);
  // The rows shown, top to bottom.
  QList<QWidget*> rows() const;
  void clearRows();
  void fitRows();

  void showEvent(QShowEvent* event) override;

 private:
  void nameRemoveButton(QPushButton* remove);

  QString prefix_;
  QVBoxLayout* rows_;
  QScrollArea* rowsArea_;
  QLabel* result_;
  QLabel* refusal_;
  Text reason_;
  QPushButton* add_ = nullptr;
  QPushButton* calculate_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

}  // namespace nomorika::ui
