#pragma once

#include <QLabel>
#include <memory>
#include <optional>

class QMenu;

namespace nomorika::ui {

// A result in whole yen: shown whole at its place, copied whole, and read
// by a screen reader with its caption and unit.
class ResultFigure : public QLabel {
  Q_OBJECT

 public:
  ResultFigure(QString caption, QWidget* parent = nullptr);

  void showFigure(const QString& figure);
  // The caption a screen reader says before the figure; its owner sets it again in another language.
  void setCaption(QString caption);
  // The unit a screen reader says after the figure, empty for none; 円 in the interface's language unless set.
  void setUnit(QString unit);
  // The size the figure is shown at when it fits.
  void setFigurePoints(double points);

  // A menu with コピー, the figure as shown.
  std::unique_ptr<QMenu> createContextMenu();

 protected:
  void changeEvent(QEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void fitFont();
  void updateAccessibleName();

  QString caption_;
  std::optional<QString> unit_;
  QFont baseFont_;
};

}  // namespace nomorika::ui
