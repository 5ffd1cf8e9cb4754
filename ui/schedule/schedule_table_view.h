#pragma once

#include <QTableView>
#include <functional>

namespace nomorika::ui {

// The schedule's table: Ctrl+C copies the whole selection, not the current
// cell alone.
class ScheduleTableView : public QTableView {
 public:
  using QTableView::QTableView;

  std::function<void()> onCopy;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace nomorika::ui
