<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>nomorika::ui::AboutWindow</name>
    <message>
        <source>バージョン情報</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Copyright © 2026 nomorika-loan の開発者</source>
        <translation>Copyright © 2026 nomorika-loan authors</translation>
    </message>
    <message>
        <source>作者のホームページへ移動します。</source>
        <translation>Opens the author&apos;s home page.</translation>
    </message>
</context>
<context>
    <name>nomorika::ui::CalculatorPage</name>
    <message>
        <source>円</source>
        <translation>yen</translation>
    </message>
    <message>
        <source>年</source>
        <translation>years</translation>
    </message>
    <message>
        <source>％</source>
        <translation>%</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>プログラムを終了します。</source>
        <translation>Quits the program.</translation>
    </message>
    <message>
        <source>消去</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>データを全て消去します。</source>
        <translation>Clears every field and figure of this page.</translation>
    </message>
    <message>
        <source>実行</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>計算を実行します。</source>
        <translation>Calculates the payments.</translation>
    </message>
    <message>
        <source>借入額</source>
        <translation>Loan amount</translation>
    </message>
    <message>
        <source>借入額を入力して下さい。</source>
        <translation>Type the amount borrowed, in yen.</translation>
    </message>
    <message>
        <source>内、賞与</source>
        <translation>Bonus part</translation>
    </message>
    <message>
        <source>借入額の内、賞与返済部分を入力して下さい。</source>
        <translation>Type the part of the loan repaid at bonus times, in yen.</translation>
    </message>
    <message>
        <source>期間</source>
        <translation>Term</translation>
    </message>
    <message>
        <source>期間を入力して下さい。</source>
        <translation>Type the term in years.</translation>
    </message>
    <message>
        <source>利率</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>利率を入力して下さい。</source>
        <translation>Type the annual interest rate, in %.</translation>
    </message>
    <message>
        <source>毎月返済額</source>
        <translation>Monthly</translation>
    </message>
    <message>
        <source>毎月返済額を表示します。</source>
        <translation>Shows the monthly payment.</translation>
    </message>
    <message>
        <source>賞与増額分</source>
        <translation>Bonus extra</translation>
    </message>
    <message>
        <source>賞与増額分を表示します。</source>
        <translation>Shows what is paid on top at each bonus time (twice a year).</translation>
    </message>
    <message>
        <source>返済総額</source>
        <translation>Total repaid</translation>
    </message>
    <message>
        <source>返済総額を表示します。</source>
        <translation>Shows the total repaid.</translation>
    </message>
    <message>
        <source>元利均等方式で計算します。</source>
        <translation>Calculates by equal installments (元利均等): the same payment every month.</translation>
    </message>
    <message>
        <source>元金均等方式で計算します。</source>
        <translation>Calculates by equal principal (元金均等): the same principal every month, so payments fall.</translation>
    </message>
    <message>
        <source>初回返済額</source>
        <translation>First payment</translation>
    </message>
    <message>
        <source>初回返済額を表示します。</source>
        <translation>Shows the first monthly payment.</translation>
    </message>
    <message>
        <source>最終回返済額</source>
        <translation>Last payment</translation>
    </message>
    <message>
        <source>最終回返済額を表示します。</source>
        <translation>Shows the last monthly payment.</translation>
    </message>
    <message>
        <source>アドオン方式で計算します。</source>
        <translation>Calculates by add-on (アドオン): interest on the whole amount for the whole term.</translation>
    </message>
</context>
<context>
    <name>nomorika::ui::MainWindow</name>
    <message>
        <source>元利均等</source>
        <translation>Equal installments (元利均等)</translation>
    </message>
    <message>
        <source>元金均等</source>
        <translation>Equal principal (元金均等)</translation>
    </message>
    <message>
        <source>アドオン</source>
        <translation>Add-on (アドオン)</translation>
    </message>
    <message>
        <source>返済予定表</source>
        <translation>Schedule</translation>
    </message>
    <message>
        <source>表示中のページの返済予定表を開きます。</source>
        <translation>Opens the repayment schedule of the page shown.</translation>
    </message>
    <message>
        <source>借入可能額</source>
        <translation>Borrowing limit</translation>
    </message>
    <message>
        <source>年収または毎月の返済額から、借りられる額を計算します。</source>
        <translation>Works out how much you can borrow from your annual income or a monthly payment.</translation>
    </message>
    <message>
        <source>開く…</source>
        <translation>Open...</translation>
    </message>
    <message>
        <source>保存した返済予定表や比較・借り換えのファイルを開きます。</source>
        <translation>Opens a saved repayment schedule or comparison file.</translation>
    </message>
    <message>
        <source>比較・借り換え</source>
        <translation>Compare</translation>
    </message>
    <message>
        <source>借入の案を諸費用込みで比べ、借り換えの損得を計算します。</source>
        <translation>Compares loan offers with their costs, and works out whether refinancing pays.</translation>
    </message>
    <message>
        <source>バージョン情報</source>
        <translation>About</translation>
    </message>
    <message>
        <source>ノモリカ～～ローン計算</source>
        <translation>Nomorika Loan Calculator</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>言語</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>元利均等、元金均等、アドオン、いずれかを選択。</source>
        <translation>Choose a method: equal installments (元利均等), equal principal (元金均等) or add-on (アドオン).</translation>
    </message>
    <message>
        <source>このファイルには、開ける内容が保存されていません。</source>
        <translation>This file holds nothing this program can open.</translation>
    </message>
</context>
<context>
    <name>nomorika::ui::ResultFigure</name>
    <message>
        <source>円</source>
        <translation>yen</translation>
    </message>
    <message>
        <source>コピー</source>
        <translation>Copy</translation>
    </message>
</context>
</TS>
