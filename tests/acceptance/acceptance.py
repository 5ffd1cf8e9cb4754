#!/usr/bin/python3
"""Drives nomorika-loan in a real X window the way a person uses it: keys are
typed and buttons clicked with xdotool, fields and figures are read back over
the accessibility bus, and beeps are counted as X bells.

Run on a display of its own (scripts/with-xvfb):
    acceptance.py PROGRAM BELL_LISTENER HOME_PAGE [ja|en]

In English (en) the program is started with LANGUAGE=en and the steps look for
its English texts; Japanese (ja) is the default.
"""

import os
import signal
import subprocess
import sys
import tempfile
import time

import pyatspi

PROGRAM, BELL_LISTENER, HOME_PAGE = sys.argv[1:4]
LANGUAGE = sys.argv[4] if len(sys.argv) > 4 else "ja"
HERE = os.path.dirname(os.path.abspath(__file__))
PAGES = {"元利均等": "元利均等方式で計算します。", "元金均等": "元金均等方式で計算します。", "アドオン": "アドオン方式で計算します。"}

# What the program shows in English where the steps look for a Japanese text.
ENGLISH = {
    "ノモリカ～～ローン計算": "Nomorika Loan Calculator",
    "元利均等": "Equal installments (元利均等)",
    "元金均等": "Equal principal (元金均等)",
    "アドオン": "Add-on (アドオン)",
    "元利均等方式で計算します。": "Calculates by equal installments (元利均等): the same payment every month.",
    "元金均等方式で計算します。": "Calculates by equal principal (元金均等): the same principal every month, so payments fall.",
    "アドオン方式で計算します。": "Calculates by add-on (アドオン): interest on the whole amount for the whole term.",
    "借入額": "Loan amount",
    "期間": "Term",
    "利率": "Rate",
    "実行": "Calculate",
    "消去": "Clear",
    "終了": "Quit",
    "円": "yen",
    "毎月返済額": "Monthly",
    "賞与増額分": "Bonus extra",
    "返済総額": "Total repaid",
    "初回返済額": "First payment",
    "最終回返済額": "Last payment",
    "毎月返済額を表示します。": "Shows the monthly payment.",
    "賞与増額分を表示します。": "Shows what is paid on top at each bonus time (twice a year).",
    "返済総額を表示します。": "Shows the total repaid.",
    "初回返済額を表示します。": "Shows the first monthly payment.",
    "最終回返済額を表示します。": "Shows the last monthly payment.",
    "バージョン情報": "About",
    "返済予定表|menu": "Schedule",
    "返済予定表": "Repayment schedule",
    "返済予定表 – 元利均等": "Repayment schedule - Equal installments (元利均等)",
    "金利の変化": "Rate changes",
    "1年後から +3％": "+3% after a year",
    "金利上昇により未払利息が発生し、最終回に一括で支払います":
        "The rate rise leaves unpaid interest (未払利息), paid in one sum with the last payment",
    "繰上返済": "Prepayment",
    "繰上返済の金額": "Prepayment amount",
    "返済額軽減型": "Lower payments",
    "毎年": "Every year",
    "計算": "Calculate",
    "回 計 ": " in all: ",
    "固定金利・繰上返済なし": "the starting rate kept and no prepayment",
    "12回目の返済後": "after payment 12",
    "住宅ローン控除": "Tax credit",
    "住宅ローン控除の入力を消去": "Clear the mortgage tax credit entries",
    "住宅ローン控除の年ごとの額": "Mortgage tax credit by year",
    "年別": "Yearly",
    "借入可能額": "Borrowing limit",
    "本人の年収": "Your annual income",
    "借入可能額 45,470,000 円": "Borrowing limit 45,470,000 yen",
    "この借入額で計算": "Calculate this loan",
    "比較・借り換え": "Compare and refinance",
    "OK": "OK",
    "借入額（案A）": "Amount, Offer A",
    "借入額（案B）": "Amount, Offer B",
    "期間（案B）": "Term, Offer B",
    "金利（案B）": "Rate, Offer B",
    "毎月返済額（案A） 174,991 円": "Monthly payment, Offer A 174,991 yen",
    "差額（案B） 最安": "Difference, Offer B Cheapest",
    "借り換え": "Refinance",
    "当初借入額": "Amount first borrowed",
    "当初期間": "First term",
    "今の金利": "Current rate",
    "借り換え後の金利": "New loan's rate",
    "借り換えで 2,360,755 円得になります（5回目の返済で諸費用を回収）":
        "Refinancing saves 2,360,755 yen (the costs are recovered by payment 5)",
}


shown = LANGUAGE  # the language the program shows, which the Language menu changes


def t(japanese, where=None):
    """The text as the program shows it in the language it shows; `where` tells apart a Japanese text
    that is worded otherwise in English in one place (e.g. "menu")."""
    if shown == "ja":
        return japanese
    return ENGLISH[f"{japanese}|{where}" if where else japanese]




def wait_for(what, probe, timeout=15):
    """Polls probe() until it returns something true; fails naming `what`."""
    deadline = time.monotonic() + timeout
    last = None
    while time.monotonic() < deadline:
        try:
            last = probe()
            if last:
                return last
        except Exception as error:  # the accessible tree changes under us
            last = error
        time.sleep(0.1)
    frames = [child.name for app in pyatspi.Registry.getDesktop(0) if app is not None and app.name == "nomorika-loan"
              for child in app]
    raise AssertionError(f"timed out waiting for {what} (last seen: {last!r}; the program's windows: {frames})")


class User:
    """A person at the program: eyes through AT-SPI, hands through xdotool."""

    def __init__(self, workdir):
        self.browser_log = os.path.join(workdir, "browser.log")
        self.config = os.path.join(workdir, "config")
        self.bell_log = open(os.path.join(workdir, "bells.log"), "w+")
        self.processes = []

    def start(self, args, env=None, **options):
        process = subprocess.Popen(args, env=env, start_new_session=True, **options)
        self.processes.append(process)
        return process

    def stop_all(self):
        for process in reversed(self.processes):
            try:
                os.killpg(process.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
        for process in self.processes:
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)

    # What the user sees.
    def settings(self):
        """What the program has written into the settings folder: the text of its one file, or None."""
        files = [os.path.join(folder, name) for folder, _, names in os.walk(self.config) for name in names]
        assert len(files) <= 1, f"the program wrote {files}"
        return open(files[0]).read() if files else None

    def app(self):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "nomorika-loan":
                return app
        return None

    def window(self, role, name):
        app = self.app()
        for child in app or []:
            if child.getRole() == role and child.name == name:
                return child
        return None

    def main(self):
        return wait_for("the main window", lambda: self.window(pyatspi.ROLE_FRAME, t("ノモリカ～～ローン計算")))

    def about(self):
        return self.window(pyatspi.ROLE_DIALOG, t("バージョン情報"))

    def find(self, root, what, **attributes):
        def matches(acc):
            return all(getattr(acc, key) == value for key, value in attributes.items() if key != "role") and (
                "role" not in attributes or acc.getRole() == attributes["role"])
        return wait_for(what, lambda: pyatspi.findDescendant(root, matches))

    def panel(self, tab):
        return self.find(self.main(), f"the {tab} page", role=pyatspi.ROLE_FRAME, description=t(PAGES[tab]))

    def field(self, tab, caption):
        return self.find(self.panel(tab), f"the field {caption}", role=pyatspi.ROLE_TEXT, name=t(caption))

    def button(self, root, caption):
        return self.find(root, f"the button {caption}", role=pyatspi.ROLE_PUSH_BUTTON, name=t(caption))

    def shown(self, tab, caption):
        acc = self.field(tab, caption)
        return acc.queryText().getText(0, -1)

    def results(self, tab, rows):
        """The figures as a screen reader says them: the caption, the figure and 円, or the caption alone."""
        panel = self.panel(tab)
        figures = []
        unit = " " + t("円")
        for tip, caption in rows:
            caption = t(caption)
            name = self.find(panel, tip, role=pyatspi.ROLE_LABEL, description=t(tip)).name
            assert name == caption or (name.startswith(caption + " ") and name.endswith(unit)), name
            figures.append(name[len(caption) + 1:-len(unit)] if name != caption else "")
        return figures

    def bells(self):
        self.bell_log.seek(0)
        return self.bell_log.read().split().count("bell")

    def opened(self):
        if not os.path.exists(self.browser_log):
            return []
        with open(self.browser_log) as log:
            return log.read().split()

    def enabled(self, acc):
        return acc.getState().contains(pyatspi.STATE_SENSITIVE)

    # What the user does.
    def click(self, acc):
        x, y, width, height = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        subprocess.run(["xdotool", "mousemove", str(x + width // 2), str(y + height // 2), "click", "1"], check=True)
        time.sleep(0.15)

    def type(self, text):
        subprocess.run(["xdotool", "type", "--delay", "40", text], check=True)

    def key(self, name):
        subprocess.run(["xdotool", "key", name], check=True)

    def fill(self, tab, texts):
        for caption, text in texts.items():
            self.click(self.field(tab, caption))
            self.key("Delete")
            self.type(text)

    def expect(self, what, probe, expected):
        wait_for(f"{what} to be {expected!r}", lambda: probe() == expected)


RESULTS_1 = [("毎月返済額を表示します。", "毎月返済額"), ("賞与増額分を表示します。", "賞与増額分"),
             ("返済総額を表示します。", "返済総額")]
RESULTS_2 = [("初回返済額を表示します。", "初回返済額"), ("最終回返済額を表示します。", "最終回返済額"),
             ("返済総額を表示します。", "返済総額")]


def regroups_while_typing(user):
    user.click(user.field("元利均等", "借入額"))
    for digit, shown in zip("1234567", ["1", "12", "123", "1,234", "12,345", "123,456", "1,234,567"]):
        user.type(digit)
        user.expect("the amount", lambda: user.shown("元利均等", "借入額"), shown)
    user.key("Delete")
    user.expect("the amount after Delete", lambda: user.shown("元利均等", "借入額"), "")


def equal_installments(user):
    user.fill("元利均等", {"借入額": "30000000", "期間": "35", "利率": "1.5"})
    user.expect("the amount", lambda: user.shown("元利均等", "借入額"), "30,000,000")
    user.click(user.button(user.panel("元利均等"), "実行"))
    user.expect("page 1's figures", lambda: user.results("元利均等", RESULTS_1), ["91,855", "", "38,579,239"])


def refused_input_beeps_and_changes_nothing(user):
    user.click(user.field("元利均等", "借入額"))
    user.key("Delete")
    user.click(user.button(user.panel("元利均等"), "実行"))
    wait_for("one beep", lambda: user.bells() == 1)
    user.expect("page 1's figures", lambda: user.results("元利均等", RESULTS_1), ["91,855", "", "38,579,239"])


def clear_empties_the_page(user):
    user.click(user.button(user.panel("元利均等"), "消去"))
    user.expect("page 1's figures", lambda: user.results("元利均等", RESULTS_1), ["", "", ""])
    user.expect("the term", lambda: user.shown("元利均等", "期間"), "")
    time.sleep(0.3)
    assert user.bells() == 1, f"{user.bells()} bells: clearing a page with content must not beep"
    user.click(user.button(user.panel("元利均等"), "消去"))
    wait_for("a beep for clearing an empty page", lambda: user.bells() == 2)


def equal_principal(user):
    user.click(user.find(user.main(), "the 元金均等 tab", role=pyatspi.ROLE_PAGE_TAB, name=t("元金均等")))
    user.fill("元金均等", {"借入額": "30000000", "期間": "35", "利率": "1.5"})
    user.click(user.button(user.panel("元金均等"), "実行"))
    user.expect("page 2's figures", lambda: user.results("元金均等", RESULTS_2), ["108,929", "71,518", "37,893,750"])


def add_on(user):
    user.click(user.find(user.main(), "the アドオン tab", role=pyatspi.ROLE_PAGE_TAB, name=t("アドオン")))
    user.fill("アドオン", {"借入額": "30000000", "期間": "35", "利率": "1.5"})
    user.click(user.button(user.panel("アドオン"), "実行"))
    user.expect("page 3's figures", lambda: user.results("アドオン", RESULTS_1), ["108,929", "", "45,750,000"])


def typing_over_a_selected_comma_keeps_ten_digits(user):
    user.click(user.field("アドオン", "借入額"))
    user.key("Delete")
    user.type("1234567890")
    for key in ["Home", "Right", "shift+Right"]:
        user.key(key)
    user.type("5")
    time.sleep(0.3)
    user.expect("the amount", lambda: user.shown("アドオン", "借入額"), "1,234,567,890")


def editing_shortcuts_act(user):
    amount = lambda: user.shown("アドオン", "借入額")
    user.click(user.field("アドオン", "借入額"))
    user.key("Delete")
    user.type("1234")
    for key in ["ctrl+a", "ctrl+x"]:
        user.key(key)
    user.expect("the amount after Ctrl+X", amount, "")
    user.key("ctrl+v")
    user.expect("the amount after Ctrl+V", amount, "1,234")
    user.key("ctrl+z")
    user.expect("the amount after Ctrl+Z", amount, "")
    user.key("ctrl+y")
    user.expect("the amount after Ctrl+Y", amount, "1,234")
    # A rate is no amount: the paste is refused with a beep.
    bells = user.bells()
    user.click(user.field("アドオン", "利率"))
    for key in ["ctrl+a", "ctrl+c"]:
        user.key(key)
    user.click(user.field("アドオン", "借入額"))
    user.key("ctrl+v")
    wait_for("a beep for pasting a rate into an amount", lambda: user.bells() == bells + 1)
    user.expect("the amount after a refused paste", amount, "1,234")
    # The middle button pastes the selection by the same rule: the rate, selected, is refused too.
    user.click(user.field("アドオン", "利率"))
    user.key("ctrl+a")
    x, y, width, height = user.field("アドオン", "借入額").queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(x + width // 2), str(y + height // 2), "click", "2"], check=True)
    wait_for("a beep for a middle-button paste of a rate", lambda: user.bells() == bells + 2)
    user.expect("the amount after a refused middle-button paste", amount, "1,234")


def keyboard_shortcuts_press_the_buttons(user):
    user.click(user.find(user.main(), "the 元利均等 tab", role=pyatspi.ROLE_PAGE_TAB, name=t("元利均等")))
    user.fill("元利均等", {"借入額": "120", "期間": "1", "利率": "12"})
    user.key("ctrl+Return")
    user.expect("page 1's figures after Ctrl+Return", lambda: user.results("元利均等", RESULTS_1), ["11", "", "128"])
    user.key("ctrl+l")
    user.expect("page 1's figures after Ctrl+L", lambda: user.results("元利均等", RESULTS_1), ["", "", ""])
    user.expect("the amount after Ctrl+L", lambda: user.shown("元利均等", "借入額"), "")


def schedule_opens_from_the_menu_and_follows_a_rate_rise(user):
    user.fill("元利均等", {"借入額": "30000000", "期間": "35", "利率": "1.5"})
    user.click(user.find(user.main(), "the menu item", role=pyatspi.ROLE_MENU_ITEM, name=t("返済予定表", "menu")))
    title = t("返済予定表 – 元利均等")
    window = user.find(user.app(), "the schedule window", role=pyatspi.ROLE_FRAME, name=title)
    table = user.find(window, "the schedule's table", role=pyatspi.ROLE_TABLE, name=t("返済予定表"))

    def first_row():
        cells = table.queryTable()
        return [cells.getAccessibleAt(0, column).name for column in range(cells.nColumns)]

    user.expect("the first row", first_row, ["1", "1", "91,855", "54,355", "37,500", "29,945,645"])
    # 金利の変化: 1.5 % rising to 4.5 % after a year leaves interest unpaid under the five-year rule.
    user.click(user.find(window, "the 金利の変化 tab", role=pyatspi.ROLE_PAGE_TAB, name=t("金利の変化")))
    user.click(user.button(window, "1年後から +3％"))
    warning = t("金利上昇により未払利息が発生し、最終回に一括で支払います")
    wait_for("the unpaid-interest warning", lambda: pyatspi.findDescendant(
        window, lambda acc: acc.getRole() == pyatspi.ROLE_LABEL and acc.name == warning))
    # A yearly prepayment on top of the rise, one plan of both; lowering the payment, as the rise leaves no
    # principal in the payments for a shortening to remove.
    user.click(user.find(window, "the 繰上返済 tab", role=pyatspi.ROLE_PAGE_TAB, name=t("繰上返済")))
    user.click(user.find(window, "the prepayment's amount", role=pyatspi.ROLE_TEXT, name=t("繰上返済の金額")))
    user.type("1000000")
    user.click(user.find(window, "the choice 返済額軽減型", role=pyatspi.ROLE_RADIO_BUTTON, name=t("返済額軽減型")))
    user.click(user.find(window, "the box 毎年", role=pyatspi.ROLE_CHECK_BOX, name=t("毎年")))
    user.click(wait_for("the 繰上返済 panel's 計算", lambda: pyatspi.findDescendant(
        window, lambda acc: acc.getRole() == pyatspi.ROLE_PUSH_BUTTON and acc.name == t("計算")
        and acc.getState().contains(pyatspi.STATE_SHOWING))))
    wait_for("the plan's summary", lambda: pyatspi.findDescendant(
        window, lambda acc: acc.getRole() == pyatspi.ROLE_LABEL and t("回 計 ") in acc.name
        and t("固定金利・繰上返済なし") in acc.name and t("12回目の返済後") in acc.name))
    user.key("ctrl+w")
    wait_for("the schedule window to close", lambda: not window.getState().contains(pyatspi.STATE_SHOWING))


def schedule_shows_the_mortgage_credit(user):
    user.click(user.find(user.main(), "the menu item", role=pyatspi.ROLE_MENU_ITEM, name=t("返済予定表", "menu")))
    window = user.find(user.app(), "the schedule window", role=pyatspi.ROLE_FRAME, name=t("返済予定表 – 元利均等"))
    user.click(user.find(window, "the 住宅ローン控除 tab", role=pyatspi.ROLE_PAGE_TAB, name=t("住宅ローン控除")))
    # From the panel's 消去, Shift+Tab walks back past the three amounts to 住宅の種類 (新築 省エネ基準適合住宅
    # is the third), then past 子育て・若者夫婦世帯 to 入居月 (12月, the last) and 入居年 (2025, the second).
    user.click(user.button(window, "住宅ローン控除の入力を消去"))
    for key in ["shift+Tab"] * 4 + ["Down"] * 3 + ["shift+Tab", "shift+Tab", "End", "shift+Tab", "Home", "Down"]:
        user.key(key)
    credit = user.find(window, "the credit's table", role=pyatspi.ROLE_TABLE, name=t("住宅ローン控除の年ごとの額"))

    def row(table, number):
        cells = table.queryTable()
        return [cells.getAccessibleAt(number, column).name for column in range(cells.nColumns)]

    user.expect("the credit's first year", lambda: row(credit, 0), ["2025", "30,000,000", "30,000,000", "210,000"])
    user.expect("the credit's second year", lambda: row(credit, 1), ["2026", "29,343,237", "29,343,237", "205,400"])
    user.click(user.find(window, "the yearly view", role=pyatspi.ROLE_RADIO_BUTTON, name=t("年別")))
    schedule = user.find(window, "the schedule's table", role=pyatspi.ROLE_TABLE, name=t("返済予定表"))
    user.expect("the yearly view's 控除額", lambda: row(schedule, 1)[-1], "205,400")
    user.key("ctrl+w")
    wait_for("the schedule window to close", lambda: not window.getState().contains(pyatspi.STATE_SHOWING))


def borrowing_limit_goes_to_the_calculator(user):
    user.click(user.field("元利均等", "借入額"))
    user.key("ctrl+b")
    window = user.find(user.app(), "the 借入可能額 window", role=pyatspi.ROLE_FRAME, name=t("借入可能額"))
    user.click(user.find(window, "the field 本人の年収", role=pyatspi.ROLE_TEXT, name=t("本人の年収")))
    user.type("6000000")
    # 35 % of 6,000,000 is 175,000 a month: at the screening rate of 3 % over 35 years, 4,547万円.
    user.find(window, "the limit", role=pyatspi.ROLE_LABEL, name=t("借入可能額 45,470,000 円"))
    user.click(user.button(window, "この借入額で計算"))
    user.expect("the amount on page 1", lambda: user.shown("元利均等", "借入額"), "45,470,000")
    user.expect("the rate on page 1", lambda: user.shown("元利均等", "利率"), "3")
    user.expect("page 1's monthly payment", lambda: user.results("元利均等", RESULTS_1)[0], "174,991")
    user.click(user.find(window, "the field 本人の年収", role=pyatspi.ROLE_TEXT, name=t("本人の年収")))
    user.key("ctrl+w")
    wait_for("the 借入可能額 window to close", lambda: not window.getState().contains(pyatspi.STATE_SHOWING))


def comparison_and_refinancing(user):
    user.click(user.field("元利均等", "借入額"))
    user.key("ctrl+k")
    window = user.find(user.app(), "the 比較・借り換え window", role=pyatspi.ROLE_FRAME, name=t("比較・借り換え"))
    amount_a = user.find(window, "offer A's amount", role=pyatspi.ROLE_TEXT, name=t("借入額（案A）"))
    user.expect("offer A's amount, from the page", lambda: amount_a.queryText().getText(0, -1), "45,470,000")
    user.find(window, "offer A's payment", role=pyatspi.ROLE_LABEL, name=t("毎月返済額（案A） 174,991 円"))
    for caption, text in [("借入額（案B）", "45470000"), ("期間（案B）", "35"), ("金利（案B）", "2.5")]:
        user.click(user.find(window, f"the field {caption}", role=pyatspi.ROLE_TEXT, name=t(caption)))
        user.type(text)
    user.find(window, "offer B marked the cheaper", role=pyatspi.ROLE_LABEL, name=t("差額（案B） 最安"))
    user.click(user.find(window, "the 借り換え tab", role=pyatspi.ROLE_PAGE_TAB, name=t("借り換え")))
    for caption, text in [("当初借入額", "20000000"), ("当初期間", "20"), ("今の金利", "3.5"), ("借り換え後の金利", "2.5")]:
        user.click(user.find(window, f"the field {caption}", role=pyatspi.ROLE_TEXT, name=t(caption)))
        user.type(text)
    # 115,991 → 105,980 a month; 20,000 + 20,000 yen of taxes and 2,000 for the discharge, recovered by the 5th.
    verdict = t("借り換えで 2,360,755 円得になります（5回目の返済で諸費用を回収）")
    user.find(window, "the verdict", role=pyatspi.ROLE_LABEL, name=verdict)
    user.key("ctrl+w")
    wait_for("the 比較・借り換え window to close", lambda: not window.getState().contains(pyatspi.STATE_SHOWING))


def about_window_disables_the_main_window(user):
    user.click(user.find(user.main(), "the menu item", role=pyatspi.ROLE_MENU_ITEM, name=t("バージョン情報")))
    about = wait_for("the About window", user.about)
    wait_for("the main window to be disabled", lambda: not user.enabled(user.main()))
    user.click(user.button(about, "OK"))
    wait_for("the About window to close", lambda: user.about() is None)
    wait_for("the main window to be enabled", lambda: user.enabled(user.main()))


def link_opens_the_home_page(user):
    user.click(user.find(user.main(), "the menu item", role=pyatspi.ROLE_MENU_ITEM, name=t("バージョン情報")))
    about = wait_for("the About window", user.about)
    user.click(user.find(about, "the link", role=pyatspi.ROLE_LABEL, name=HOME_PAGE))
    wait_for("the browser to be asked for the home page", lambda: user.opened() == [HOME_PAGE])
    assert user.about() is not None, "the About window must stay open"
    user.key("Return")
    wait_for("the About window to close on Enter", lambda: user.about() is None)


def the_language_menu_switches_and_remembers(user):
    """The other language from the Language menu, then this run's again: every text follows, the typed amount
    stays, and the last choice alone is kept in the settings."""
    global shown
    amount = user.shown("元利均等", "借入額")
    other = "ja" if LANGUAGE == "en" else "en"
    for language in [other, LANGUAGE]:
        menu = "言語" if shown == "ja" else "Language"
        user.click(user.find(user.main(), f"the menu {menu}", name=menu))
        item = "日本語" if language == "ja" else "English"
        user.click(user.find(user.app(), f"the menu item {item}", name=item))
        shown = language
        user.main()
        user.expect(f"the amount in {item}", lambda: user.shown("元利均等", "借入額"), amount)
    settings = user.settings()
    assert settings == f"[General]\nlanguage={LANGUAGE}\n", f"the settings hold {settings!r}"


def quit_ends_the_program(user):
    user.click(user.find(user.main(), "the アドオン tab", role=pyatspi.ROLE_PAGE_TAB, name=t("アドオン")))
    user.click(user.button(user.panel("アドオン"), "終了"))
    program = user.processes[-1]
    assert program.wait(timeout=10) == 0, "終了 must end the program normally"


STEPS = [regroups_while_typing, equal_installments, refused_input_beeps_and_changes_nothing, clear_empties_the_page,
         equal_principal, add_on, typing_over_a_selected_comma_keeps_ten_digits, editing_shortcuts_act,
         keyboard_shortcuts_press_the_buttons,
         schedule_opens_from_the_menu_and_follows_a_rate_rise, schedule_shows_the_mortgage_credit,
         borrowing_limit_goes_to_the_calculator, comparison_and_refinancing,
         about_window_disables_the_main_window, link_opens_the_home_page,
         the_language_menu_switches_and_remembers, quit_ends_the_program]


def main():
    passed = failed = 0
    with tempfile.TemporaryDirectory() as workdir:
        user = User(workdir)
        try:
            env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", NOMORIKA_BROWSER_LOG=user.browser_log,
                       BROWSER=os.path.join(HERE, "record-browser"), LANGUAGE=LANGUAGE, XDG_CONFIG_HOME=user.config)
            user.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], stderr=subprocess.DEVNULL)
            listener = user.start([BELL_LISTENER], stdout=user.bell_log)
            wait_for("the bell listener", lambda: "ready" in open(user.bell_log.name).read())
            assert listener.poll() is None
            user.start([PROGRAM], env=env)
            wait_for("the program on the accessibility bus", user.main, timeout=30)
            assert user.settings() is None, "the program must write nothing before a language is chosen"
            for step in STEPS:
                name = step.__name__.replace("_", " ")
                try:
                    step(user)
                    passed += 1
                    print(f"ok: {name}", flush=True)
                except Exception as error:
                    failed += 1
                    print(f"FAILED: {name}: {error}", flush=True)
                    break  # later steps build on this one
        finally:
            user.stop_all()
    skipped = len(STEPS) - passed - failed
    print(f"acceptance: {passed} passed, {failed} failed, {skipped} skipped")
    return 0 if failed == 0 and skipped == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
