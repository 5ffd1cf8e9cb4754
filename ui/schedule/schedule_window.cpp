#include "ui/schedule/schedule_window.h"

#include <QButtonGroup>
#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSplitter>
#include <QStandardPaths>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

#include "ui/schedule/credit_panel.h"
#include "ui/schedule/prepayment_panel.h"
#include "ui/schedule/rate_change_panel.h"
#include "ui/schedule/schedule_chart.h"
#include "ui/schedule/schedule_export.h"
#include "ui/schedule/schedule_table_model.h"
#include "ui/schedule/schedule_table_view.h"
#include "ui/style.h"

namespace nomorika::ui {
namespace {

QString yen(std::int64_t amount) { return groupedYen(amount) + QStringLiteral(" 円"); }

QString yearsAndMonths(int months) {
  if (months < 12) return QStringLiteral("%1か月").arg(months);
  if (months % 12 == 0) return QStringLiteral("%1年").arg(months / 12);
  return QStringLiteral("%1年%2か月").arg(months / 12).arg(months % 12);
}

bool choosePrinterInDialogue(QPrinter& printer, QWidget* parent) {
  QPrintDialog dialog{&printer, parent};
  return dialog.exec() == QDialog::Accepted;
}

QRadioButton* choice(const char* name, const char* caption, QButtonGroup* group) {
  auto* button = new QRadioButton{QString::fromUtf8(caption)};
  button->setObjectName(QString::fromUtf8(name));
  group->addButton(button);
  return button;
}

QPushButton* action(const char* name, const char* caption) {
  auto* button = new QPushButton{QString::fromUtf8(caption)};
  button->setObjectName(QString::fromUtf8(name));
  return button;
}

}  // namespace

ScheduleWindow::ScheduleWindow(LoanSnapshot loan, PlatformEffects effects, QWidget* parent)
    : QMainWindow{parent, Qt::Window}, loan_{std::move(loan)}, effects_{std::move(effects)} {
  setObjectName(QStringLiteral("ScheduleWindow"));
  setWindowTitle(QStringLiteral("返済予定表 – ") + loan_.methodName());
  setAttribute(Qt::WA_DeleteOnClose);
  setFont(interfaceFont(10));
  resize(1180, 720);
  schedule_ = loan_.schedule(rounding_);
  buildControls();
  recompute();
  connect(new QShortcut{QKeySequence::Close, this}, &QShortcut::activated, this, &QWidget::close);
}

void ScheduleWindow::buildControls() {
  inputs_ = new QLabel;
  inputs_->setObjectName(QStringLiteral("ScheduleInputs"));
  inputs_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  summary_ = new QLabel;
  summary_->setObjectName(QStringLiteral("ScheduleSummary"));
  summary_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // Long lines (many rate changes, ten-digit totals) wrap rather than widen the window.
  inputs_->setWordWrap(true);
  summary_->setWordWrap(true);
  auto* note = new QLabel{QStringLiteral(
      "予定表は毎回の返済を円単位で計算するため、合計が計算画面の返済総額とわずかに異なることがあります。")};
  note->setObjectName(QStringLiteral("ScheduleNote"));
  note->setWordWrap(true);
  note->setFont(interfaceFont(9));
  setTextColour(note, qRgb(0x60, 0x60, 0x60));

  auto* roundings = new QButtonGroup{this};
  halfUp_ = choice("RoundHalfUp", "四捨五入", roundings);
  halfUp_->setToolTip(QStringLiteral("円未満を四捨五入します（計算画面と同じ）。"));
  auto* down = down_ = choice("RoundDown", "切り捨て", roundings);
  down->setToolTip(QStringLiteral("円未満を切り捨てます（多くの金融機関の請求と同じ）。"));
  halfUp_->setChecked(true);
  connect(down, &QRadioButton::toggled, this,
          [this](bool checked) { setRounding(checked ? Rounding::Down : Rounding::HalfUp); });
  auto* views = new QButtonGroup{this};
  monthly_ = choice("ViewMonthly", "月別", views);
  auto* yearly = yearlyButton_ = choice("ViewYearly", "年別", views);
  monthly_->setChecked(true);
  connect(yearly, &QRadioButton::toggled, this, &ScheduleWindow::setYearly);

  auto* csv = action("SaveCsv", "CSV保存…");
  connect(csv, &QPushButton::clicked, this, &ScheduleWindow::saveCsv);
  auto* pdf = action("SavePdf", "PDF保存…");
  connect(pdf, &QPushButton::clicked, this, &ScheduleWindow::savePdf);
  auto* printing = action("Print", "印刷…");
  connect(printing, &QPushButton::clicked, this, &ScheduleWindow::print);

  auto* options = new QHBoxLayout;
  options->addWidget(new QLabel{QStringLiteral("端数処理：")});
  options->addWidget(halfUp_);
  options->addWidget(down);
  options->addSpacing(24);
  options->addWidget(new QLabel{QStringLiteral("表示：")});
  options->addWidget(monthly_);
  options->addWidget(yearly);
  options->addStretch();
  options->addWidget(csv);
  options->addWidget(pdf);
  options->addWidget(printing);

  model_ = new ScheduleTableModel{this};
  auto* table = new ScheduleTableView;
  table_ = table;
  table->setObjectName(QStringLiteral("ScheduleTable"));
  table->setAccessibleName(QStringLiteral("返済予定表"));
  table->setModel(model_);
  table->setSelectionMode(QAbstractItemView::ExtendedSelection);
  table->verticalHeader()->hide();
  // Columns as wide as their widest possible text, so no figure is cut.
  QFontMetrics metrics = table->fontMetrics();
  const int padding = metrics.horizontalAdvance(QLatin1Char('0')) * 2;
  columnWidths_ = {metrics.horizontalAdvance(QStringLiteral("1177–1188")) + padding,
                   metrics.horizontalAdvance(QStringLiteral("年目")) + padding};
  for (int column = ScheduleTableModel::Payment; column <= ScheduleTableModel::UnpaidInterest; ++column) {
    columnWidths_.push_back(metrics.horizontalAdvance(QStringLiteral("999,999,999,999")) + padding);
  }
  columnWidths_.push_back(metrics.horizontalAdvance(QStringLiteral("999,999")) + padding);  // 控除額
  table->horizontalHeader()->setStretchLastSection(true);
  table->verticalHeader()->setDefaultSectionSize(metrics.height() + 6);
  table->onCopy = [this] { copySelection(); };

  chart_ = new ScheduleChart;
  prepayment_ = new PrepaymentPanel{effects_.beep};
  prepayment_->onCalculate = [this] { applyPrepayment(); };
  prepayment_->onCancel = [this] { cancelPrepayment(); };
  if (loan_.method == Method::AddOn) {
    prepayment_->setAvailable(false,
                              QStringLiteral("アドオン方式では、利息が借入時に決まるため繰上返済を計算しません。"));
  } else if (!loan_.allowsPrepayment()) {
    prepayment_->setAvailable(false, QStringLiteral("賞与返済分のある借入では、繰上返済を計算しません。"));
  }

  rates_ = new RateChangePanel{loan_.method == Method::EqualInstallment, effects_.beep};
  rates_->onCalculate = [this] { applyRateChanges(); };
  rates_->onCancel = [this] { cancelRateChanges(); };
  rates_->setLoan(12 * QString::fromStdString(loan_.term).toInt(), QString::fromStdString(loan_.rate));

  // One at a time: a prepayment on a changing rate is not computed.
  tools_ = new QTabWidget;
  tools_->setObjectName(QStringLiteral("ScheduleTools"));
  tools_->addTab(prepayment_, QStringLiteral("繰上返済"));
  tools_->addTab(rates_, QStringLiteral("金利の変化"));
  credit_ = new CreditPanel{QDate::currentDate(), effects_.beep};
  credit_->onChange = [this] {
    model_->setCredits(credit_->credits());
    showRows();
  };
  if (loan_.method == Method::AddOn) {
    credit_->setAvailable(
        false, QStringLiteral("アドオン方式は住宅ローンの返済方式ではないため、住宅ローン控除を計算しません。"));
  }
  tools_->addTab(credit_, QStringLiteral("住宅ローン控除"));
  toolsNote_ = new QLabel;
  toolsNote_->setObjectName(QStringLiteral("ScheduleToolsNote"));
  toolsNote_->setFont(interfaceFont(9));
  toolsNote_->setMinimumHeight(toolsNote_->fontMetrics().height());  // there, empty or not: nothing moves

  auto* side = new QWidget;
  auto* sideLayout = new QVBoxLayout{side};
  sideLayout->setContentsMargins({});
  sideLayout->addWidget(chart_, 1);
  sideLayout->addWidget(tools_);
  sideLayout->addWidget(toolsNote_);
  auto* splitter = new QSplitter;
  splitter->addWidget(table);
  splitter->addWidget(side);
  splitter->setStretchFactor(0, 3);
  splitter->setStretchFactor(1, 2);

  auto* client = new QWidget;
  setCentralWidget(client);
  auto* root = new QVBoxLayout{client};
  root->addWidget(inputs_);
  root->addWidget(summary_);
  unpaidWarning_ = new QLabel;
  unpaidWarning_->setObjectName(QStringLiteral("UnpaidInterestWarning"));
  setTextColour(unpaidWarning_, warningRed);
  unpaidWarning_->hide();
  root->addWidget(unpaidWarning_);
  root->addWidget(note);
  root->addLayout(options);
  root->addWidget(splitter, 1);
}

void ScheduleWindow::setRounding(Rounding rounding) {
  if (rounding == rounding_) return;
  rounding_ = rounding;
  (rounding == Rounding::HalfUp ? halfUp_ : down_)->setChecked(true);
  recompute();
}

void ScheduleWindow::setYearly(bool yearly) {
  if (yearly == yearly_) return;
  yearly_ = yearly;
  (yearly ? yearlyButton_ : monthly_)->setChecked(true);
  showRows();
}

void ScheduleWindow::recompute() {
  std::optional<Schedule> fixed = loan_.schedule(rounding_);
  if (ratesApplied_) {
    schedule_ = variableSchedule();
  } else {
    schedule_ = prepaymentMade_ ? loan_.schedule(rounding_, prepaymentMade_) : fixed;
  }
  if (!schedule_) {  // the other rounding leaves the prepayment without a payment to remove
    prepaymentMade_.reset();
    schedule_ = fixed;
    prepayment_->showResult({});
    prepayment_->showRefusal(QStringLiteral("端数処理を変えたため、この繰上返済は計算できなくなりました。"));
  } else if (prepaymentMade_) {
    prepayment_->showResult(resultOfPrepayment());
  } else if (ratesApplied_) {
    rates_->showResult(resultOfRateChanges(*fixed));
  }
  fixedTotals_ = {fixed->totalPaid, fixed->totalInterest};
  prepayment_->setLastPaymentAfter(static_cast<int>(fixed->rows.size()) - 1);
  credit_->setSchedule(*schedule_);
  showRows();
  chart_->showYears(yearlyRows(*schedule_));
  QStringList lines = headingLines();
  inputs_->setText(lines.takeFirst());
  summary_->setText(lines.join('\n'));
  if (loan_.method == Method::AddOn) {
    summary_->setToolTip(QStringLiteral(
        "実質年率：アドオン方式の利率を、残高に対する年利（月複利）に直したものです。毎回の返済額の現在価"
        "値が借入額と等しくなる利率で、貸金業者や販売店はこの表示が求められています。"));
  }
  std::int64_t unpaid = 0;
  for (const ScheduleRow& row : schedule_->rows) unpaid = std::max(unpaid, row.unpaidInterest);
  unpaidWarning_->setText(QStringLiteral("金利上昇により未払利息が発生し、最終回に一括で支払います"));
  unpaidWarning_->setToolTip(QStringLiteral("未払利息は最も多いときで %1 になります。").arg(yen(unpaid)));
  unpaidWarning_->setVisible(unpaid > 0);
  updateTools();
}

void ScheduleWindow::showRows() {
  model_->setRows(yearly_ ? yearlyRows(*schedule_) : monthlyRows(*schedule_), yearly_);
  int width = table_->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4;
  for (int column = 0; column < model_->columnCount(); ++column) {
    const int columnWidth = columnWidths_[static_cast<std::size_t>(model_->columnAt(column))];
    table_->horizontalHeader()->resizeSection(column, columnWidth);
    width += columnWidth;
  }
  table_->setMinimumWidth(width);  // every column in view, 未払利息 too when it shows
}

void ScheduleWindow::updateTools() {
  if (!loan_.allowsPrepayment()) {
    QString why = loan_.method == Method::AddOn
                      ? QStringLiteral("アドオン方式では、利息が借入時に決まるため計算しません。")
                      : QStringLiteral("賞与返済分のある借入では計算しません。");
    prepayment_->setAvailable(false, why);
    rates_->setAvailable(false, why);
    return;
  }
  prepayment_->setAvailable(!ratesApplied_, QStringLiteral("金利の変化を取り消すと使えます。"));
  rates_->setAvailable(!prepaymentMade_, QStringLiteral("繰上返済を取り消すと使えます。"));
  toolsNote_->setText(
      ratesApplied_ ? QStringLiteral("金利の変化を計算中のため、繰上返済は使えません（取消で戻ります）。")
      : prepaymentMade_ ? QStringLiteral("繰上返済を計算中のため、金利の変化は使えません（取消で戻ります）。")
                        : QString{});
}

std::optional<Schedule> ScheduleWindow::variableSchedule() const {
  std::vector<std::string> texts;
  for (const auto& change : ratesApplied_->changes) texts.push_back(change.rate.toStdString());
  std::vector<RateChange> changes;
  for (std::size_t i = 0; i < texts.size(); ++i) changes.push_back({ratesApplied_->changes[i].fromPayment, texts[i]});
  return loan_.variableSchedule(rounding_, changes, ratesApplied_->fiveYearRule);
}

QString ScheduleWindow::resultOfRateChanges(const Schedule& fixed) const {
  const Schedule& s = *schedule_;
  std::int64_t more = s.totalPaid - fixed.totalPaid;
  QStringList lines{more >= 0 ? QStringLiteral("固定金利のままより %1 多く返済します。").arg(yen(more))
                              : QStringLiteral("固定金利のままより %1 少なく返済します。").arg(yen(-more))};
  if (s.unpaidInterestSettled > 0) {
    lines << QStringLiteral("最終回に支払う未払利息 %1").arg(yen(s.unpaidInterestSettled));
  }
  return lines.join('\n');
}

void ScheduleWindow::applyRateChanges() {
  std::optional<RateChangePanel::Request> asked = rates_->request();
  auto refuse = [this](const QString& reason) {
    effects_.beep();
    rates_->showRefusal(reason);
  };
  if (!asked) return refuse(QStringLiteral("年利を入力して下さい。"));
  if (asked->changes.empty()) return refuse(QStringLiteral("金利が変わる回と年利を入力して下さい。"));
  if (QString why = whyRefused(*asked); !why.isEmpty()) return refuse(why);
  std::optional<RateChangePanel::Request> before = ratesApplied_;
  ratesApplied_ = asked;
  if (!variableSchedule()) {
    ratesApplied_ = before;
    return refuse(QStringLiteral("この金利の変化では返済予定表を計算できません。"));
  }
  recompute();
}

void ScheduleWindow::cancelRateChanges() {
  ratesApplied_.reset();
  rates_->showResult({});
  recompute();
}

QStringList ScheduleWindow::headingLines() const {
  QString inputs = QStringLiteral("借入額 %1 円").arg(QString::fromStdString(loan_.amount));
  if (loan_.method != Method::EqualPrincipal) {
    inputs += QStringLiteral("　内、賞与 %1 円")
                  .arg(loan_.bonusShare.empty() ? QStringLiteral("0") : QString::fromStdString(loan_.bonusShare));
  }
  inputs += QStringLiteral("　期間 %1 年　利率 %2 ％　方式 %3")
                .arg(QString::fromStdString(loan_.term), QString::fromStdString(loan_.rate), loan_.methodName());

  const std::vector<ScheduleRow>& rows = schedule_->rows;
  QString payments;
  if (loan_.method == Method::EqualPrincipal) {
    payments =
        QStringLiteral("初回返済額 %1　最終回返済額 %2").arg(yen(rows.front().payment), yen(rows.back().payment));
  } else {
    payments = QStringLiteral("毎月返済額 %1").arg(yen(rows.front().payment));
    // Month 6 pays the monthly payment and the first bonus payment.
    if (rows.size() >= 6 && rows[5].bonus) {
      payments += QStringLiteral("　賞与時加算額 %1").arg(yen(rows[5].payment - rows.front().payment));
    }
  }
  QString totals = QStringLiteral("返済総額（予定表の合計） %1　うち利息 %2")
                       .arg(yen(schedule_->totalPaid), yen(schedule_->totalInterest));
  if (ratesApplied_) {
    QStringList changes;
    for (const auto& change : ratesApplied_->changes) {
      changes << QStringLiteral("%1回目から %2％").arg(change.fromPayment).arg(change.rate);
    }
    totals +=
        QStringLiteral("（固定金利のまま %1、うち利息 %2）").arg(yen(fixedTotals_.first), yen(fixedTotals_.second));
    QString rules = ratesApplied_->fiveYearRule ? QStringLiteral("（5年ルール・125%ルール適用）") : QString{};
    return {inputs, payments, totals, QStringLiteral("金利の変化：") + changes.join(QStringLiteral("、")) + rules};
  }
  if (loan_.method == Method::AddOn) {
    if (auto apr = addOnAnnualPercentageRate(loan_.amount, loan_.bonusShare, loan_.term, loan_.rate)) {
      totals += QStringLiteral("　実質年率 %1％").arg(*apr, 0, 'f', 2);
    }
  }
  return {inputs, payments, totals};
}

QString ScheduleWindow::resultOfPrepayment() const {
  const Schedule& s = *schedule_;
  auto made = std::find_if(s.rows.begin(), s.rows.end(), [](const ScheduleRow& row) { return row.prepayment; });
  if (made == s.rows.end()) return {};
  QStringList lines{QStringLiteral("繰上返済額 %1").arg(yen(made->payment))};
  bool paidOff = made + 1 == s.rows.end();
  if (paidOff) {
    lines << QStringLiteral("残りを一括で完済します。");
  } else if (prepaymentMade_->type == PrepaymentType::ShortenTerm) {
    lines << QStringLiteral(
        "（期間短縮型は、続く返済の元金を1回分ずつ充当するため、入力額より少なくなることがあります。）");
  }
  lines << QStringLiteral("軽減利息 %1").arg(yen(s.interestSaved));
  if (s.monthsShortened > 0) {
    lines << QStringLiteral("返済期間 %1 短縮").arg(yearsAndMonths(s.monthsShortened));
  } else {
    lines << QStringLiteral("新しい毎月返済額 %1").arg(yen(s.newPayment));
  }
  return lines.join('\n');
}

void ScheduleWindow::applyPrepayment() {
  std::optional<Prepayment> asked = prepayment_->request();
  auto refuse = [this](const QString& reason) {
    effects_.beep();
    prepayment_->showRefusal(reason);
  };
  if (!asked) return refuse(QStringLiteral("繰上返済の金額を入力して下さい。"));
  if (ratesApplied_) return refuse(QStringLiteral("金利の変化を取り消してから計算して下さい。"));
  if (!loan_.schedule(rounding_, asked)) return refuse(whyPrepaymentRefused(*asked));
  prepaymentMade_ = asked;
  recompute();
}

QString ScheduleWindow::whyPrepaymentRefused(const Prepayment& asked) const {
  const std::vector<ScheduleRow> rows = loan_.schedule(rounding_)->rows;
  const auto k = static_cast<std::size_t>(asked.afterPayment);
  const std::int64_t owed = rows[k - 1].balance;
  const ScheduleRow& next = rows[k];
  if (owed == 0)
    return QStringLiteral("%1回目の返済で残高がなくなるため、繰上返済はできません。").arg(asked.afterPayment);
  if (asked.amount < owed && asked.type == PrepaymentType::ShortenTerm) {
    if (next.principal == 0) {
      return QStringLiteral("次の%1回目の返済には元金の部分がないため、期間短縮型では返済期間が短くなりません。")
          .arg(next.number);
    }
    if (asked.amount < next.principal) {
      return QStringLiteral("期間短縮型では、次の%1回目の元金 %2 以上の金額が必要です。")
          .arg(next.number)
          .arg(yen(next.principal));
    }
  }
  const auto remaining = static_cast<std::int64_t>(rows.size() - k);
  if (asked.amount < owed && asked.type == PrepaymentType::ReducePayment && owed - asked.amount < remaining) {
    return QStringLiteral("残り%1回の返済額が1円未満になります。残り %2 を全額返済するか、期間短縮型にして下さい。")
        .arg(remaining)
        .arg(yen(owed));
  }
  return QStringLiteral("この条件では繰上返済を計算できません。");
}

void ScheduleWindow::cancelPrepayment() {
  prepaymentMade_.reset();
  prepayment_->showResult({});
  recompute();
}

void ScheduleWindow::copySelection() {
  QString text = tabSeparated(*model_, table_->selectionModel()->selectedIndexes());
  if (!text.isEmpty()) QGuiApplication::clipboard()->setText(text);
}

bool ScheduleWindow::saveCsv() {
  QByteArray bytes = csvBytes(*model_);
  return saveFile(QStringLiteral("csv"), QStringLiteral("CSV保存"),
                  [&bytes](QIODevice& file) { return file.write(bytes) == bytes.size(); });
}

bool ScheduleWindow::savePdf() {
  return saveFile(QStringLiteral("pdf"), QStringLiteral("PDF保存"), [this](QIODevice& file) { return writePdf(file); });
}

bool ScheduleWindow::writePdf(QIODevice& file) const {
  QPdfWriter pdf{&file};
  pdf.setTitle(windowTitle());
  pdf.setCreator(QStringLiteral("nomorika-loan"));
  pdf.setResolution(300);
  return printSchedule(pdf, windowTitle(), headingLines(), *model_, chart_->model()) > 0;
}

bool ScheduleWindow::saveFile(const QString& extension, const QString& caption,
                              const std::function<bool(QIODevice&)>& write) {
  QString suggested = QDir{QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)}.filePath(
      suggestedFileName(loan_, extension));
  QString filter = QStringLiteral("%1 (*.%2)").arg(extension.toUpper(), extension);
  QString path = effects_.chooseSavePath(this, caption, suggested, filter);
  return !path.isEmpty() && written(writeWholeFile(path, write));
}

bool ScheduleWindow::written(const QString& failure) {
  if (failure.isEmpty()) return true;
  effects_.warn(this, failure);
  return false;
}

bool ScheduleWindow::print() {
  QPrinter printer{QPrinter::HighResolution};
  printer.setDocName(windowTitle());
  if (effects_.choosePrinter ? !effects_.choosePrinter(printer, this) : !choosePrinterInDialogue(printer, this)) {
    return false;
  }
  // Printing to a file is saving a PDF: checked the same way, the old file kept
  // when it fails. A printer's own failure shows only in its state.
  if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
    return written(writeWholeFile(printer.outputFileName(), [this](QIODevice& file) { return writePdf(file); }));
  }
  if (printSchedule(printer, windowTitle(), headingLines(), *model_, chart_->model()) > 0 &&
      printer.printerState() != QPrinter::Error && printer.printerState() != QPrinter::Aborted) {
    return true;
  }
  return written(
      QStringLiteral("プリンター %1 で印刷できませんでした。\nプリンターの電源や接続、設定を確かめて下さい。")
          .arg(printer.printerName()));
}

QWidget* openScheduleWindow(const LoanSnapshot& loan, const PlatformEffects& effects, QWidget* owner) {
  return new ScheduleWindow{loan, effects, owner};
}

}  // namespace nomorika::ui
