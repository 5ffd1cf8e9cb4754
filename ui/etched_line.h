#pragma once

#include <QWidget>

namespace nomorika::ui {

// A horizontal groove: a line in the button-shadow colour over one in the
// button-highlight colour.
class EtchedLine : public QWidget {
 public:
  EtchedLine(QWidget* parent, int x, int y, int width);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace nomorika::ui
