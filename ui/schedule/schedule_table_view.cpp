/*
 * Hands the copy shortcut to onCopy when one is set and leaves other keys to QTableView.
 */
#include "ui/schedule/schedule_table_view.h"

#include <QKeyEvent>

namespace nomorika::ui {

void ScheduleTableView::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy) && onCopy) {
    onCopy();
    event->accept();
    return;
  }
  QTableView::keyPressEvent(event);
}

}  // namespace nomorika::ui
