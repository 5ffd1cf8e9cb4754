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
    <name>nomorika::ui::BorrowingLimitWindow</name>
    <message>
        <source>借入可能額</source>
        <translation>Borrowing limit</translation>
    </message>
    <message>
        <source>年収から</source>
        <translation>From annual income</translation>
    </message>
    <message>
        <source>毎月の返済額から</source>
        <translation>From monthly payment</translation>
    </message>
    <message>
        <source>返済負担率</source>
        <translation>Repayment ratio (返済負担率)</translation>
    </message>
    <message>
        <source>長期固定（住宅金融支援機構）の基準</source>
        <translation>Long-term fixed (住宅金融支援機構)</translation>
    </message>
    <message>
        <source>年収400万円未満 30 ％、400万円以上 35 ％</source>
        <translation>Annual income under 4,000,000 yen: 30%, 4,000,000 yen or more: 35%</translation>
    </message>
    <message>
        <source>銀行の目安</source>
        <translation>Banks&apos; guideline</translation>
    </message>
    <message>
        <source>年収300万円以下 25 ％、300万円超400万円以下 30 ％、400万円超700万円以下 35 ％、700万円超 40 ％</source>
        <translation>Annual income up to 3,000,000 yen: 25%, over 3,000,000 up to 4,000,000 yen: 30%, over 4,000,000 up to 7,000,000 yen: 35%, over 7,000,000 yen: 40%</translation>
    </message>
    <message>
        <source>指定</source>
        <translation>Your own</translation>
    </message>
    <message>
        <source>返済負担率を指定します。</source>
        <translation>Sets a repayment ratio of your own.</translation>
    </message>
    <message>
        <source>返済負担率を、小数点以下2桁までの ％ で入力して下さい。</source>
        <translation>Enter the repayment ratio in %, with at most 2 decimals.</translation>
    </message>
    <message>
        <source>％</source>
        <translation>%</translation>
    </message>
    <message>
        <source>金融機関は、実際の金利より高い 3～4 ％ 程度の審査金利で審査するのが一般的です。</source>
        <translation>Lenders usually screen a loan at about 3-4%, above the rate you will pay.</translation>
    </message>
    <message>
        <source>結果</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>この借入と他の借入の年間返済額が、年収に占める割合です（小数点以下切り捨て）。</source>
        <translation>The share of the annual income that a year&apos;s repayments of this loan and other loans take (rounded down).</translation>
    </message>
    <message>
        <source>借入可能額が年収の何倍かを表します（小数点以下2桁目を切り捨て）。</source>
        <translation>How many times the annual income the borrowing limit is (rounded down to 1 decimal).</translation>
    </message>
    <message>
        <source>この借入額で計算</source>
        <translation>Calculate this loan</translation>
    </message>
    <message>
        <source>借入額・期間・金利を計算画面の元利均等に入れて計算します。返済予定表は Ctrl+T で開けます。</source>
        <translation>Enters the amount, term and rate on the calculator&apos;s Equal installments (元利均等) page and calculates. Ctrl+T opens the Repayment schedule.</translation>
    </message>
    <message>
        <source>同じ返済額で、金利ごとの借入可能額</source>
        <translation>Limit by rate, same payments</translation>
    </message>
    <message>
        <source>金利ごとの借入可能額</source>
        <translation>Borrowing limit by rate</translation>
    </message>
    <message>
        <source>金利</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>%1 ％</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>本人の年収</source>
        <translation>Your annual income</translation>
    </message>
    <message>
        <source>円</source>
        <translation>yen</translation>
    </message>
    <message>
        <source>税込みの年収（給与収入）を入力して下さい。</source>
        <translation>Enter your annual income before tax (salary income).</translation>
    </message>
    <message>
        <source>収入合算者の年収</source>
        <translation>Co-applicant&apos;s income</translation>
    </message>
    <message>
        <source>円（任意）</source>
        <translation>yen (optional)</translation>
    </message>
    <message>
        <source>収入を合算する方の年収を入力して下さい。いなければ空のままにします。</source>
        <translation>Enter the annual income of the person whose income is added to yours (収入合算). Leave it empty if there is none.</translation>
    </message>
    <message>
        <source>他の借入の年間返済額</source>
        <translation>Other loans, repaid a year</translation>
    </message>
    <message>
        <source>自動車ローンなど、他の借入の1年分の返済額を入力して下さい。</source>
        <translation>Enter what you repay on other loans, such as a car loan, in one year.</translation>
    </message>
    <message>
        <source>期間</source>
        <translation>Term</translation>
    </message>
    <message>
        <source>年</source>
        <translation>years</translation>
    </message>
    <message>
        <source>返済期間を1～50年で入力して下さい。</source>
        <translation>Enter the repayment term, 1 to 50 years.</translation>
    </message>
    <message>
        <source>審査金利</source>
        <translation>Screening rate</translation>
    </message>
    <message>
        <source>金融機関が審査に使う金利を入力して下さい。</source>
        <translation>Enter the rate the lender uses to screen the loan (審査金利).</translation>
    </message>
    <message>
        <source>年齢</source>
        <translation>Age</translation>
    </message>
    <message>
        <source>歳（任意）</source>
        <translation>years (optional)</translation>
    </message>
    <message>
        <source>今の年齢を入力すると、完済時の年齢を表示します。</source>
        <translation>Enter your age to see how old you will be when the loan is paid off.</translation>
    </message>
    <message>
        <source>毎月返済額</source>
        <translation>Monthly payment</translation>
    </message>
    <message>
        <source>毎月返済できる額を入力して下さい。</source>
        <translation>Enter what you can repay each month.</translation>
    </message>
    <message>
        <source>ボーナス時加算額</source>
        <translation>Bonus-month extra</translation>
    </message>
    <message>
        <source>ボーナス月（年2回）に毎月返済額へ上乗せできる額を入力して下さい。</source>
        <translation>Enter what you can add to the monthly payment in bonus months (twice a year).</translation>
    </message>
    <message>
        <source>借入の金利を入力して下さい。</source>
        <translation>Enter the loan&apos;s interest rate.</translation>
    </message>
    <message>
        <source>賞与増額分</source>
        <translation>Bonus-month extra</translation>
    </message>
    <message>
        <source>年収倍率</source>
        <translation>Income multiple</translation>
    </message>
    <message>
        <source>倍</source>
        <translation>times</translation>
    </message>
    <message>
        <source>完済時年齢</source>
        <translation>Age at payoff</translation>
    </message>
    <message>
        <source>歳</source>
        <translation>years old</translation>
    </message>
    <message>
        <source>%1 円</source>
        <translation>%1 yen</translation>
    </message>
    <message>
        <source>本人の年収を入力して下さい。</source>
        <translation>Enter your annual income.</translation>
    </message>
    <message>
        <source>返済負担率は 0 ％超 100 ％以下、小数2桁までで入力して下さい。</source>
        <translation>Enter a ratio over 0% up to 100%, at most 2 decimals.</translation>
    </message>
    <message>
        <source>毎月返済額を入力して下さい。</source>
        <translation>Enter the monthly payment.</translation>
    </message>
    <message>
        <source>期間を入力して下さい。</source>
        <translation>Enter the term.</translation>
    </message>
    <message>
        <source>期間は1～50年で入力して下さい。</source>
        <translation>Enter a term of 1 to 50 years.</translation>
    </message>
    <message>
        <source>審査金利を入力して下さい。</source>
        <translation>Enter the screening rate.</translation>
    </message>
    <message>
        <source>金利を入力して下さい。</source>
        <translation>Enter the rate.</translation>
    </message>
    <message>
        <source>審査金利は 100 ％ 以下の数で入力して下さい。</source>
        <translation>Enter a screening rate of 100% or less.</translation>
    </message>
    <message>
        <source>金利は 100 ％ 以下の数で入力して下さい。</source>
        <translation>Enter a rate of 100% or less.</translation>
    </message>
    <message>
        <source>この条件では計算できません。</source>
        <translation>No limit can be calculated from these figures.</translation>
    </message>
    <message>
        <source>他の借入の返済で、この借入に回せる額が残りません。</source>
        <translation>Other loans&apos; repayments leave nothing for this loan.</translation>
    </message>
    <message>
        <source>毎月の返済に回せる額が、1万円の借入の返済額に足りません。</source>
        <translation>Too little each month to repay a 10,000 yen loan.</translation>
    </message>
    <message>
        <source>内、賞与返済分 %1 円</source>
        <translation>Of this, repaid in bonuses: %1 yen</translation>
    </message>
    <message>
        <source>毎月の返済に回せる額 %1 円</source>
        <translation>Left for this loan each month: %1 yen</translation>
    </message>
    <message>
        <source>80歳以上での完済は、多くの金融機関で認められません。</source>
        <translation>Most lenders refuse a payoff at age 80 or over.</translation>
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
    <name>nomorika::ui::Chart</name>
    <message>
        <source>年目</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>%1 円</source>
        <translation>%1 yen</translation>
    </message>
    <message>
        <source>計</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>%1年目</source>
        <translation>Year %1</translation>
    </message>
</context>
<context>
    <name>nomorika::ui::CompareFields</name>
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
        <source>方式</source>
        <translation>Method</translation>
    </message>
    <message>
        <source>元利均等</source>
        <translation>Equal installments (元利均等)</translation>
    </message>
    <message>
        <source>元金均等</source>
        <translation>Equal principal (元金均等)</translation>
    </message>
</context>
<context>
    <name>nomorika::ui::CompareWindow</name>
    <message>
        <source>比較・借り換え</source>
        <translation>Compare and refinance</translation>
    </message>
    <message>
        <source>比較</source>
        <translation>Compare</translation>
    </message>
    <message>
        <source>借り換え</source>
        <translation>Refinance</translation>
    </message>
    <message>
        <source>ファイル保存…</source>
        <translation>Save...</translation>
    </message>
    <message>
        <source>比較と借り換えの入力を、あとで開けるファイルに保存します。</source>
        <translation>Saves what is entered in both tabs to a file you can open later.</translation>
    </message>
    <message>
        <source>開く…</source>
        <translation>Open...</translation>
    </message>
    <message>
        <source>保存したファイルの比較と借り換えを、この窓に開きます。</source>
        <translation>Opens the comparison and refinancing of a saved file in this window.</translation>
    </message>
    <message>
        <source>端数処理</source>
        <translation>Rounding</translation>
    </message>
    <message>
        <source>毎回の利息の1円未満の扱いです。多くの金融機関は切り捨てです。</source>
        <translation>How each payment&apos;s interest below 1 yen is treated. Most lenders round down.</translation>
    </message>
    <message>
        <source>切り捨て</source>
        <translation>Round down</translation>
    </message>
    <message>
        <source>四捨五入</source>
        <translation>Round half up</translation>
    </message>
    <message>
        <source>列を追加</source>
        <translation>Add offer</translation>
    </message>
    <message>
        <source>最後の案を写した列を加えます（4案まで）。</source>
        <translation>Adds a column copied from the last offer (up to 4 offers).</translation>
    </message>
    <message>
        <source>CSV保存…</source>
        <translation>Save CSV...</translation>
    </message>
    <message>
        <source>比較表を CSV ファイルに保存します。</source>
        <translation>Saves the comparison table to a CSV file.</translation>
    </message>
    <message>
        <source>諸費用を含む支払累計</source>
        <translation>Paid so far, costs included</translation>
    </message>
    <message>
        <source>諸費用込みの支払累計（万円）</source>
        <translation>Paid so far with costs (10,000 yen)</translation>
    </message>
    <message>
        <source>項目</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>方式</source>
        <translation>Method</translation>
    </message>
    <message>
        <source>借入額（円）</source>
        <translation>Amount (yen)</translation>
    </message>
    <message>
        <source>期間（年）</source>
        <translation>Term (years)</translation>
    </message>
    <message>
        <source>金利（％）</source>
        <translation>Rate (%)</translation>
    </message>
    <message>
        <source>金利の変更（年目から・％）</source>
        <translation>Rate change (from year: %)</translation>
    </message>
    <message>
        <source>毎月返済額（円）</source>
        <translation>Monthly payment (yen)</translation>
    </message>
    <message>
        <source>返済総額（円）</source>
        <translation>Total repaid (yen)</translation>
    </message>
    <message>
        <source>うち利息（円）</source>
        <translation>Of which interest (yen)</translation>
    </message>
    <message>
        <source>諸費用（円）</source>
        <translation>Costs (yen)</translation>
    </message>
    <message>
        <source>総支払額（円）</source>
        <translation>Total with costs (yen)</translation>
    </message>
    <message>
        <source>差額（円）</source>
        <translation>Difference (yen)</translation>
    </message>
    <message>
        <source>計算できない理由</source>
        <translation>Why not computed</translation>
    </message>
    <message>
        <source>ローン比較</source>
        <translation>loan comparison</translation>
    </message>
    <message>
        <source>比較表を保存</source>
        <translation>Save the comparison table</translation>
    </message>
    <message>
        <source>CSV ファイル (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>ファイル保存</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>nomorika::ui::CostFields</name>
    <message>
        <source>事務手数料</source>
        <translation>Handling fee (事務手数料)</translation>
    </message>
    <message>
        <source>保証料</source>
        <translation>Guarantee fee (保証料)</translation>
    </message>
    <message>
        <source>印紙税</source>
        <translation>Stamp duty (印紙税)</translation>
    </message>
    <message>
        <source>登録免許税</source>
        <translation>Registration tax (登録免許税)</translation>
    </message>
    <message>
        <source>司法書士報酬</source>
        <translation>Scrivener&apos;s fee (司法書士報酬)</translation>
    </message>
    <message>
        <source>その他</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>借入額に対する事務手数料の割合を入力して下さい。</source>
        <translation>Enter the handling fee as a % of the amount.</translation>
    </message>
    <message>
        <source>事務手数料の額を入力して下さい。</source>
        <translation>Enter the handling fee in yen.</translation>
    </message>
    <message>
        <source>事務手数料の単位</source>
        <translation>Handling fee unit</translation>
    </message>
    <message>
        <source>％</source>
        <translation>%</translation>
    </message>
    <message>
        <source>円</source>
        <translation>yen</translation>
    </message>
    <message>
        <source>一括で支払う保証料を入力して下さい。</source>
        <translation>Enter the guarantee fee paid at the start.</translation>
    </message>
    <message>
        <source>金銭消費貸借契約書の印紙税です。借入額から自動で入ります。</source>
        <translation>The stamp duty on the loan contract; filled in from the amount.</translation>
    </message>
    <message>
        <source>抵当権設定登記の登録免許税です。借入額から自動で入ります。</source>
        <translation>The registration tax on the mortgage; filled in from the amount.</translation>
    </message>
    <message>
        <source>軽減 0.1％</source>
        <translation>Relief 0.1%</translation>
    </message>
    <message>
        <source>住宅用家屋の軽減税率（0.1％）で計算します。外すと 0.4％ です。</source>
        <translation>At the reduced rate for a home (0.1%). Unchecked: 0.4%.</translation>
    </message>
    <message>
        <source>登記を頼む司法書士への報酬を入力して下さい。</source>
        <translation>Enter the fee of the judicial scrivener (司法書士) who registers the mortgage.</translation>
    </message>
    <message>
        <source>火災保険料など、その他の諸費用を入力して下さい。</source>
        <translation>Enter any other costs, such as fire insurance.</translation>
    </message>
    <message>
        <source>事務手数料の ％ を正しく入力して下さい。</source>
        <translation>Enter a valid handling fee %.</translation>
    </message>
</context>
<context>
    <name>nomorika::ui::CreditPanel</name>
    <message>
        <source>新築・買取再販&#x3000;認定住宅（長期優良・低炭素）</source>
        <translation>New/resale: certified (認定住宅)</translation>
    </message>
    <message>
        <source>新築・買取再販&#x3000;ZEH水準省エネ住宅</source>
        <translation>New/resale: ZEH level (ZEH水準省エネ住宅)</translation>
    </message>
    <message>
        <source>新築・買取再販&#x3000;省エネ基準適合住宅</source>
        <translation>New/resale: energy standard (省エネ基準適合住宅)</translation>
    </message>
    <message>
        <source>新築&#x3000;その他の住宅</source>
        <translation>New: other home (その他の住宅)</translation>
    </message>
    <message>
        <source>既存（中古）&#x3000;認定住宅・ZEH水準省エネ住宅</source>
        <translation>Used: certified or ZEH (認定住宅・ZEH水準)</translation>
    </message>
    <message>
        <source>既存（中古）&#x3000;省エネ基準適合住宅</source>
        <translation>Used: energy standard (省エネ基準適合住宅)</translation>
    </message>
    <message>
        <source>既存（中古）&#x3000;その他の住宅</source>
        <translation>Used: other home (その他の住宅)</translation>
    </message>
    <message>
        <source>1月</source>
        <translation>Jan</translation>
    </message>
    <message>
        <source>2月</source>
        <translation>Feb</translation>
    </message>
    <message>
        <source>3月</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>4月</source>
        <translation>Apr</translation>
    </message>
    <message>
        <source>5月</source>
        <translation>May</translation>
    </message>
    <message>
        <source>6月</source>
        <translation>Jun</translation>
    </message>
    <message>
        <source>7月</source>
        <translation>Jul</translation>
    </message>
    <message>
        <source>8月</source>
        <translation>Aug</translation>
    </message>
    <message>
        <source>9月</source>
        <translation>Sep</translation>
    </message>
    <message>
        <source>10月</source>
        <translation>Oct</translation>
    </message>
    <message>
        <source>11月</source>
        <translation>Nov</translation>
    </message>
    <message>
        <source>12月</source>
        <translation>Dec</translation>
    </message>
    <message>
        <source>%1 円</source>
        <translation>%1 yen</translation>
    </message>
    <message>
        <source>住宅ローン控除</source>
        <translation>Mortgage tax credit (住宅ローン控除)</translation>
    </message>
    <message>
        <source>%1年</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>選択して下さい</source>
        <translation>Choose one</translation>
    </message>
    <message>
        <source>入居年月</source>
        <translation>Moved in</translation>
    </message>
    <message>
        <source>住宅の種類</source>
        <translation>Home type</translation>
    </message>
    <message>
        <source>建築確認の時期</source>
        <translation>Building permit</translation>
    </message>
    <message>
        <source>取得対価</source>
        <translation>Price paid</translation>
    </message>
    <message>
        <source>所得税額</source>
        <translation>Income tax</translation>
    </message>
    <message>
        <source>課税総所得金額等</source>
        <translation>Taxable income</translation>
    </message>
    <message>
        <source>円</source>
        <translation>yen</translation>
    </message>
    <message>
        <source>入居年</source>
        <translation>Year moved in</translation>
    </message>
    <message>
        <source>入居月</source>
        <translation>Month moved in</translation>
    </message>
    <message>
        <source>子育て・若者夫婦世帯</source>
        <translation>Children or young couple</translation>
    </message>
    <message>
        <source>19歳未満の子のいる世帯、または夫婦のどちらかが40歳未満の世帯です。一部の住宅で借入限度額が上乗せされます。</source>
        <translation>A child-rearing or young-couple household (子育て・若者夫婦世帯): a child under 19, or a couple either of whom is under 40. For some homes the loan limit is higher.</translation>
    </message>
    <message>
        <source>住宅と土地の取得対価。借入額より少ないと、控除の対象額はこの額までです（任意）。</source>
        <translation>What the home and its land cost (取得対価). When it is less than the loan, the credit is figured on this amount at most (optional).</translation>
    </message>
    <message>
        <source>住宅ローン控除を差し引く前の、その年の所得税額です（源泉徴収票の「源泉徴収税額」に、控除された額を足したもの。任意）。</source>
        <translation>The year&apos;s income tax (所得税額) before the mortgage tax credit: the tax withheld (源泉徴収税額) on the withholding slip (源泉徴収票) plus the credit already taken off it (optional).</translation>
    </message>
    <message>
        <source>源泉徴収票の「給与所得控除後の金額」から「所得控除の額の合計額」を引いた額です。所得税で控除しきれない分は、この額の5％（97,500円まで）を住民税から控除します（任意）。</source>
        <translation>Taxable income (課税総所得金額等): on the withholding slip (源泉徴収票), the income after the employment income deduction (給与所得控除後の金額) less the total of deductions (所得控除の額の合計額). What income tax cannot take comes off resident tax, up to 5% of this amount and 97,500 yen (optional).</translation>
    </message>
    <message>
        <source>消去</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>住宅ローン控除の入力を消去</source>
        <translation>Clear the mortgage tax credit entries</translation>
    </message>
    <message>
        <source>令和8年度税制改正（2025年までの入居は令和4年度改正）による目安で、税務上の助言ではありません。</source>
        <translation>An estimate under the 2026 tax reform (the 2022 reform for moving in by 2025), not tax advice.</translation>
    </message>
    <message>
        <source>住宅ローン控除の年ごとの額</source>
        <translation>Mortgage tax credit by year</translation>
    </message>
    <message>
        <source>%1年末まで</source>
        <translation>Through %1</translation>
    </message>
    <message>
        <source>%1年以降</source>
        <translation>%1 or later</translation>
    </message>
    <message>
        <source>住宅の種類を選ぶと、年ごとの控除額を示します。</source>
        <translation>Choose the home type to see the credit by year.</translation>
    </message>
    <message>
        <source>%1年入居の新築のその他の住宅は、建築確認が%2年12月31日までのときに限り控除の対象です。</source>
        <translation>A new other home (その他の住宅) moved into in %1 has the credit only with a building permit by December 31, %2.</translation>
    </message>
    <message numerus="yes">
        <source>借入限度額 %1万円&#x3000;控除期間 %n年（%2年入居）</source>
        <translation>
            <numerusform>Loan limit %1 x 10,000 yen for %n year (moved in %2)</numerusform>
            <numerusform>Loan limit %1 x 10,000 yen for %n years (moved in %2)</numerusform>
        </translation>
    </message>
    <message>
        <source>年</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>年末残高</source>
        <translation>Year-end balance</translation>
    </message>
    <message>
        <source>控除対象額</source>
        <translation>Credit basis</translation>
    </message>
    <message>
        <source>控除額</source>
        <translation>Credit</translation>
    </message>
    <message>
        <source>所得税から</source>
        <translation>Income tax</translation>
    </message>
    <message>
        <source>住民税から</source>
        <translation>Resident tax</translation>
    </message>
    <message>
        <source>控除しきれない額</source>
        <translation>Unused</translation>
    </message>
    <message numerus="yes">
        <source>控除額の合計 %1（%n年間）&#x3000;うち所得税から %2、住民税から %3、控除しきれない額 %4</source>
        <translation>
            <numerusform>Total credit %1 (%n year): %2 from income tax, %3 from resident tax, %4 unused</numerusform>
            <numerusform>Total credit %1 (%n years): %2 from income tax, %3 from resident tax, %4 unused</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>控除額の合計 %1（%n年間）</source>
        <translation>
            <numerusform>Total credit %1 (%n year)</numerusform>
            <numerusform>Total credit %1 (%n years)</numerusform>
        </translation>
    </message>
    <message>
        <source>実質の利息 %1（利息 − 控除額）</source>
        <translation>Net interest %1 (interest - credit)</translation>
    </message>
    <message>
        <source>利息 %1 − 受けられる控除額 %2</source>
        <translation>Interest %1 - credit received %2</translation>
    </message>
    <message>
        <source>利息 %1 − 控除額の合計 %2</source>
        <translation>Interest %1 - total credit %2</translation>
    </message>
    <message>
        <source>返済期間が10年未満のため、控除は受けられません。</source>
        <translation>The term is under 10 years: no credit.</translation>
    </message>
    <message>
        <source>繰上返済で返済期間が10年未満になるため、%1年から控除がなくなります。</source>
        <translation>Prepayment brings the term under 10 years: no credit from %1.</translation>
    </message>
</context>
<context>
    <name>nomorika::ui::LoanSnapshot</name>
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
    <name>nomorika::ui::OfferColumn</name>
    <message>
        <source>毎月返済額</source>
        <translation>Monthly payment</translation>
    </message>
    <message>
        <source>返済総額</source>
        <translation>Total repaid</translation>
    </message>
    <message>
        <source>うち利息</source>
        <translation>of which interest</translation>
    </message>
    <message>
        <source>諸費用</source>
        <translation>Costs</translation>
    </message>
    <message>
        <source>総支払額</source>
        <translation>Total with costs</translation>
    </message>
    <message>
        <source>差額</source>
        <translation>Difference</translation>
    </message>
    <message>
        <source>年目から</source>
        <translation>to</translation>
    </message>
    <message>
        <source>方式</source>
        <translation>Method</translation>
    </message>
    <message>
        <source>借入額</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>期間</source>
        <translation>Term</translation>
    </message>
    <message>
        <source>金利</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>金利の変更</source>
        <translation>Rate change in year</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>この案を比較から外します。</source>
        <translation>Takes this offer out of the comparison.</translation>
    </message>
    <message>
        <source>借入額を入力して下さい。</source>
        <translation>Enter the amount.</translation>
    </message>
    <message>
        <source>返済期間を年で入力して下さい。</source>
        <translation>Enter the term in years.</translation>
    </message>
    <message>
        <source>当初の金利（年利）を入力して下さい。</source>
        <translation>Enter the starting rate (a year).</translation>
    </message>
    <message>
        <source>何年目から</source>
        <translation>Year of the rate change</translation>
    </message>
    <message>
        <source>金利が変わる年を、2年目以降で入力して下さい（任意）。</source>
        <translation>Enter the year the rate changes, year 2 or later (optional).</translation>
    </message>
    <message>
        <source>年利</source>
        <translation>Rate after the change</translation>
    </message>
    <message>
        <source>変更後の金利（年利）を入力して下さい（任意）。</source>
        <translation>Enter the rate after the change, a year (optional).</translation>
    </message>
    <message>
        <source>5年ルール・125％ルール</source>
        <translation>5-year and 125% rules</translation>
    </message>
    <message>
        <source>変動金利の元利均等で、返済額の見直しを5年ごと、前回の1.25倍までとします。固定期間選択型では外します。</source>
        <translation>For a variable rate with equal installments (元利均等): the payment is reviewed every five years (five-year rule, 5年ルール), to at most 1.25 times the last (125% rule, 125%ルール). Uncheck for a fixed-period loan (固定期間選択型).</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>案%1</source>
        <translation>Offer %1</translation>
    </message>
    <message>
        <source>期間を入力して下さい。</source>
        <translation>Enter the term.</translation>
    </message>
    <message>
        <source>金利を入力して下さい。</source>
        <translation>Enter the rate.</translation>
    </message>
    <message>
        <source>この期間では計算できません。</source>
        <translation>No result for this term.</translation>
    </message>
    <message>
        <source>金利は 100 ％ 以下で入力して下さい。</source>
        <translation>Enter a rate of 100% or less.</translation>
    </message>
    <message>
        <source>何年目からと年利を両方入力して下さい。</source>
        <translation>Enter both the year and rate.</translation>
    </message>
    <message>
        <source>変更は2年目から期間内で入力して下さい。</source>
        <translation>Change in year 2 up to the term.</translation>
    </message>
    <message>
        <source>年利は 100 ％ 以下で入力して下さい。</source>
        <translation>Enter a new rate up to 100%.</translation>
    </message>
    <message>
        <source>円</source>
        <translation>yen</translation>
    </message>
    <message>
        <source>最安</source>
        <translation>Cheapest</translation>
    </message>
    <message>
        <source>%1（最安）</source>
        <translation>%1 (cheapest)</translation>
    </message>
    <message>
        <source>%1年目から%2</source>
        <translation>from year %1: %2</translation>
    </message>
</context>
<context>
    <name>nomorika::ui::PlanFile</name>
    <message>
        <source>このファイルは nomorika-loan の計画ファイルではありません。</source>
        <translation>This file is not a nomorika-loan plan file.</translation>
    </message>
    <message>
        <source>このファイルには返済予定表が保存されていません。</source>
        <translation>This file holds no repayment schedule.</translation>
    </message>
    <message>
        <source>このファイルには比較・借り換えが保存されていません。</source>
        <translation>This file holds nothing from Compare and refinance.</translation>
    </message>
    <message>
        <source>このファイルは新しい版の nomorika-loan で保存されたため（形式 %1）、開けません。
nomorika-loan を新しくして下さい。</source>
        <translation>This file was saved by a newer nomorika-loan (format %1) and cannot be opened.
Please update nomorika-loan.</translation>
    </message>
    <message>
        <source>nomorika-loan の計画 (*.nomorika.json)</source>
        <translation>nomorika-loan plans (*.nomorika.json)</translation>
    </message>
    <message>
        <source>%1 を開けませんでした。
%2</source>
        <translation>Could not open %1.
%2</translation>
    </message>
    <message>
        <source>開く</source>
        <translation>Open</translation>
    </message>
</context>
<context>
    <name>nomorika::ui::PlanPanel</name>
    <message>
        <source>行を追加</source>
        <translation>Add row</translation>
    </message>
    <message>
        <source>計算</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>この行を削除</source>
        <translation>Remove this row</translation>
    </message>
</context>
<context>
    <name>nomorika::ui::PlatformEffects</name>
    <message>
        <source>返済予定表</source>
        <translation>Repayment schedule</translation>
    </message>
</context>
<context>
    <name>nomorika::ui::PrepaymentPanel</name>
    <message>
        <source>繰上返済</source>
        <translation>Prepayment (繰上返済)</translation>
    </message>
    <message>
        <source>期間短縮型は、続く返済の元金を1回分ずつ充当するため、繰上返済額が入力額より少なくなることがあります。</source>
        <translation>Shorter term (期間短縮型) pays the principal of whole coming payments, one at a time, so the prepayment can be less than the amount typed.</translation>
    </message>
    <message>
        <source>何回目の返済後</source>
        <translation>After payment</translation>
    </message>
    <message>
        <source>金額</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>円</source>
        <translation>yen</translation>
    </message>
    <message>
        <source>期間短縮型</source>
        <translation>Shorter term</translation>
    </message>
    <message>
        <source>毎月の返済額はそのままで、返済期間を短くします。</source>
        <translation>Shorter term (期間短縮型): keeps the monthly payment and shortens the term.</translation>
    </message>
    <message>
        <source>返済額軽減型</source>
        <translation>Lower payments</translation>
    </message>
    <message>
        <source>返済期間はそのままで、毎月の返済額を少なくします。</source>
        <translation>Lower payments (返済額軽減型): keeps the term and lowers the monthly payment.</translation>
    </message>
    <message>
        <source>毎年</source>
        <translation>Every year</translation>
    </message>
    <message>
        <source>12回ごとに同じ金額を繰り返し繰上返済します。</source>
        <translation>Prepays the same amount again every 12 payments.</translation>
    </message>
    <message>
        <source>回</source>
        <translation>times</translation>
    </message>
    <message>
        <source>繰上返済の金額</source>
        <translation>Prepayment amount</translation>
    </message>
    <message>
        <source>回数</source>
        <translation>Times</translation>
    </message>
    <message>
        <source>%1行目の金額を入力して下さい。</source>
        <translation>Type the amount in row %1.</translation>
    </message>
    <message>
        <source>%1行目の毎年の繰上返済は%2回目の返済後までです（回数を減らして下さい）。</source>
        <translation>Row %1: yearly prepayments can go on only to after payment %2 (lower the times).</translation>
    </message>
    <message>
        <source>%1行目と%2行目は、どちらも%3回目の返済後の繰上返済です。</source>
        <translation>Rows %1 and %2 are both prepayments after payment %3.</translation>
    </message>
</context>
<context>
    <name>nomorika::ui::RateChangePanel</name>
    <message>
        <source>金利の変化</source>
        <translation>Rate change</translation>
    </message>
    <message>
        <source>1年後から +%1％</source>
        <translation>+%1% after a year</translation>
    </message>
    <message>
        <source>13回目から、年利を今より %1％ 高くして計算します。</source>
        <translation>Calculates with the annual rate %1% higher from payment 13.</translation>
    </message>
    <message>
        <source>5年ルール・125%ルールを適用</source>
        <translation>Apply five-year rule (5年ルール) and 125% rule (125%ルール)</translation>
    </message>
    <message>
        <source>5年ルール：金利が変わっても、毎月の返済額は5年ごと（61回目、121回目…）にしか見直しません。
125%ルール：見直し後の返済額は、それまでの1.25倍までです。
返済額で払いきれない利息は未払利息となり、最終回に一括で支払います。
これらのルールのない金融機関では外して下さい。</source>
        <translation>Five-year rule (5年ルール): whatever the rate does, the monthly payment is reviewed only every five years (payments 61, 121, ...).
125% rule (125%ルール): a reviewed payment is at most 1.25 times the one before.
Interest the payment cannot cover becomes unpaid interest (未払利息), paid in one sum with the last payment.
Untick this for lenders without these rules.</translation>
    </message>
    <message>
        <source>何回目から</source>
        <translation>From payment</translation>
    </message>
    <message>
        <source>年利（％）</source>
        <translation>Annual rate (%)</translation>
    </message>
    <message>
        <source>1年後に %1％ 上げると、年利が100％を超えるか、返済が1年以内に終わります。</source>
        <translation>A rise of %1% after a year would take the annual rate over 100%, or the loan ends within a year.</translation>
    </message>
    <message>
        <source>%1行目の年利「%2」は数として読めません。</source>
        <translation>Row %1: the annual rate &quot;%2&quot; is not a number.</translation>
    </message>
    <message>
        <source>%1行目の年利が100％を超えています。</source>
        <translation>Row %1: the annual rate is over 100%.</translation>
    </message>
    <message>
        <source>%1行目と%2行目は、どちらも%3回目からの年利です。</source>
        <translation>Rows %1 and %2 both set the annual rate from payment %3.</translation>
    </message>
</context>
<context>
    <name>nomorika::ui::RefinancePage</name>
    <message>
        <source>回</source>
        <translation>times</translation>
    </message>
    <message>
        <source>円&#x3000;不動産の数</source>
        <translation>yen, properties</translation>
    </message>
    <message>
        <source>円（差し引き）</source>
        <translation>yen (taken off)</translation>
    </message>
    <message>
        <source>現在のローン</source>
        <translation>Current loan</translation>
    </message>
    <message>
        <source>方式</source>
        <translation>Method</translation>
    </message>
    <message>
        <source>今の方式</source>
        <translation>Current method</translation>
    </message>
    <message>
        <source>当初借入額</source>
        <translation>Amount first borrowed</translation>
    </message>
    <message>
        <source>借りたときの額を入力して下さい。</source>
        <translation>Enter the amount borrowed at the start.</translation>
    </message>
    <message>
        <source>当初期間</source>
        <translation>First term</translation>
    </message>
    <message>
        <source>借りたときの返済期間を入力して下さい。</source>
        <translation>Enter the term agreed at the start.</translation>
    </message>
    <message>
        <source>金利</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>今の金利（固定）を入力して下さい。</source>
        <translation>Enter the current rate (fixed).</translation>
    </message>
    <message>
        <source>今の金利</source>
        <translation>Current rate</translation>
    </message>
    <message>
        <source>返済済み回数</source>
        <translation>Payments made</translation>
    </message>
    <message>
        <source>これまでに返済した回数（月数）を入力して下さい。</source>
        <translation>Enter the number of payments made so far (months).</translation>
    </message>
    <message>
        <source>借り換え後</source>
        <translation>New loan</translation>
    </message>
    <message>
        <source>借り換え後の方式</source>
        <translation>New loan&apos;s method</translation>
    </message>
    <message>
        <source>期間</source>
        <translation>Term</translation>
    </message>
    <message>
        <source>空のままなら、今のローンの残りの期間です。</source>
        <translation>Left empty: the current loan&apos;s remaining term.</translation>
    </message>
    <message>
        <source>借り換え後の期間</source>
        <translation>New loan&apos;s term</translation>
    </message>
    <message>
        <source>借り換え後の金利を入力して下さい。</source>
        <translation>Enter the new loan&apos;s rate.</translation>
    </message>
    <message>
        <source>借り換え後の金利</source>
        <translation>New loan&apos;s rate</translation>
    </message>
    <message>
        <source>不動産の数</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>抵当権を抹消する不動産（土地・建物）の数です。</source>
        <translation>The number of properties (land, buildings) whose mortgage is released.</translation>
    </message>
    <message>
        <source>抹消</source>
        <translation>Mortgage release</translation>
    </message>
    <message>
        <source>今のローンの抵当権抹消の登録免許税（1件 1,000円）です。</source>
        <translation>The registration tax (登録免許税) for releasing the current mortgage (1,000 yen a property).</translation>
    </message>
    <message>
        <source>完済手数料</source>
        <translation>Payoff fee</translation>
    </message>
    <message>
        <source>今の金融機関に払う一括返済の手数料です。</source>
        <translation>The current lender&apos;s fee for paying the loan off at once.</translation>
    </message>
    <message>
        <source>返戻保証料</source>
        <translation>Guarantee refund</translation>
    </message>
    <message>
        <source>今のローンの保証料のうち、完済で戻る額です。諸費用から差し引きます。</source>
        <translation>The part of the current guarantee fee (保証料) refunded on payoff; taken off the costs.</translation>
    </message>
    <message>
        <source>諸費用も借りる</source>
        <translation>Borrow the costs too</translation>
    </message>
    <message>
        <source>諸費用を現金で払わず、残高に上乗せして借ります。</source>
        <translation>Adds the costs to the balance borrowed instead of paying them in cash.</translation>
    </message>
    <message>
        <source>結果</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>残高</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>毎月返済額（現在）</source>
        <translation>Monthly payment (now)</translation>
    </message>
    <message>
        <source>毎月返済額（借り換え後）</source>
        <translation>Monthly payment (new)</translation>
    </message>
    <message>
        <source>毎月の差</source>
        <translation>Monthly difference</translation>
    </message>
    <message>
        <source>残り返済総額（現在）</source>
        <translation>Still to repay (now)</translation>
    </message>
    <message>
        <source>返済総額（借り換え後）</source>
        <translation>Total repaid (new)</translation>
    </message>
    <message>
        <source>諸費用</source>
        <translation>Costs</translation>
    </message>
    <message>
        <source>諸費用を引いた効果</source>
        <translation>Saving after costs</translation>
    </message>
    <message>
        <source>損益分岐</source>
        <translation>Break-even in</translation>
    </message>
    <message>
        <source>当初借入額を入力して下さい。</source>
        <translation>Enter the amount first borrowed.</translation>
    </message>
    <message>
        <source>当初期間を入力して下さい。</source>
        <translation>Enter the first term.</translation>
    </message>
    <message>
        <source>今の金利を入力して下さい。</source>
        <translation>Enter the current rate.</translation>
    </message>
    <message>
        <source>今のローンは、この期間と金利では計算できません。</source>
        <translation>The current loan has no result at this term and rate.</translation>
    </message>
    <message>
        <source>返済済み回数は、0～%1 回で入力して下さい。</source>
        <translation>Enter 0 to %1 payments made.</translation>
    </message>
    <message>
        <source>借り換え後のローンは、この期間と金利では計算できません。</source>
        <translation>The new loan has no result at this term and rate.</translation>
    </message>
    <message numerus="yes">
        <source>回目</source>
        <translation>
            <numerusform>payment</numerusform>
            <numerusform>payments</numerusform>
        </translation>
    </message>
    <message>
        <source>借り換えで %1 円損になります</source>
        <translation>Refinancing costs %1 yen more</translation>
    </message>
    <message>
        <source>借り換えても損得はありません</source>
        <translation>Refinancing neither saves nor costs anything</translation>
    </message>
    <message>
        <source>借り換えで %1 円得になります（%2回目の返済で諸費用を回収）</source>
        <translation>Refinancing saves %1 yen (the costs are recovered by payment %2)</translation>
    </message>
    <message>
        <source>借り換えで %1 円得になります（諸費用は借入に含めるので、回収する諸費用はありません）</source>
        <translation>Refinancing saves %1 yen (the costs are borrowed, so there are none to recover)</translation>
    </message>
    <message>
        <source>借り換えで %1 円得になります（回収する諸費用はありません）</source>
        <translation>Refinancing saves %1 yen (there are no costs to recover)</translation>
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
<context>
    <name>nomorika::ui::ScheduleChart</name>
    <message>
        <source>元金・利息（万円）</source>
        <translation>Principal, interest (10,000 yen)</translation>
    </message>
    <message>
        <source>年末残高（万円）</source>
        <translation>Year-end balance (10,000 yen)</translation>
    </message>
    <message>
        <source>毎月返済額（万円）</source>
        <translation>Monthly payment (10,000 yen)</translation>
    </message>
    <message>
        <source>元金</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>利息</source>
        <translation>Interest</translation>
    </message>
    <message>
        <source>年末残高</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>毎月返済額</source>
        <translation>Monthly payment</translation>
    </message>
    <message>
        <source>年ごとの元金・利息と年末残高のグラフ</source>
        <translation>Chart of the principal and interest repaid each year and the year-end balance</translation>
    </message>
</context>
<context>
    <name>nomorika::ui::ScheduleExport</name>
    <message>
        <source>元利均等</source>
        <translation>equal-installments</translation>
    </message>
    <message>
        <source>元金均等</source>
        <translation>equal-principal</translation>
    </message>
    <message>
        <source>アドオン</source>
        <translation>add-on</translation>
    </message>
    <message>
        <source>保存先のフォルダー %1 がありません。</source>
        <translation>The folder %1 does not exist.</translation>
    </message>
    <message>
        <source>保存先の %1 はフォルダーではありません。</source>
        <translation>%1 is not a folder.</translation>
    </message>
    <message>
        <source>同じ名前のフォルダーがあります。</source>
        <translation>There is a folder of the same name.</translation>
    </message>
    <message>
        <source>このフォルダーに書き込む権限がありません。</source>
        <translation>You have no permission to write in this folder.</translation>
    </message>
    <message>
        <source>ディスクの空き容量が足りません。</source>
        <translation>There is not enough free space on the disk.</translation>
    </message>
    <message>
        <source>書き込みが途中で失敗しました（ディスクの空き容量が足りないなど）。</source>
        <translation>Writing failed part way (the disk may be full, for example).</translation>
    </message>
    <message>
        <source>返済予定表_%1_%2円_%3年_%4%.%5</source>
        <translation>repayment-schedule_%1_%2yen_%3years_%4%.%5</translation>
    </message>
    <message>
        <source>%1 に保存できませんでした。
%2</source>
        <translation>Could not save %1.
%2</translation>
    </message>
    <message>
        <source>元のファイルは変更していません。</source>
        <translation>The file that was there is unchanged.</translation>
    </message>
</context>
<context>
    <name>nomorika::ui::ScheduleTableModel</name>
    <message>
        <source>%1–%2</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>繰上返済</source>
        <translation>Prepayment</translation>
    </message>
    <message>
        <source>%1 賞与</source>
        <translation>%1 bonus</translation>
    </message>
    <message>
        <source>住宅ローン控除：入居した年を1年目として数えた、その年の控除額です。</source>
        <translation>Mortgage tax credit (住宅ローン控除): the credit for the year, counting the year you moved in as year 1.</translation>
    </message>
    <message>
        <source>回</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>年目</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>返済額</source>
        <translation>Payment</translation>
    </message>
    <message>
        <source>元金</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>利息</source>
        <translation>Interest</translation>
    </message>
    <message>
        <source>年末残高</source>
        <translation>Year-end balance</translation>
    </message>
    <message>
        <source>残高</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>未払利息</source>
        <translation>Unpaid interest</translation>
    </message>
    <message>
        <source>控除額</source>
        <translation>Tax credit</translation>
    </message>
</context>
<context>
    <name>nomorika::ui::ScheduleWindow</name>
    <message>
        <source>%1 円</source>
        <translation>%1 yen</translation>
    </message>
    <message>
        <source>&#x3000;</source>
        <translation> / </translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source>%nか月</source>
        <translation>
            <numerusform>%n month</numerusform>
            <numerusform>%n months</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n年</source>
        <translation>
            <numerusform>%n year</numerusform>
            <numerusform>%n years</numerusform>
        </translation>
    </message>
    <message>
        <source>%1%2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>返済予定表 – %1</source>
        <translation>Repayment schedule - %1</translation>
    </message>
    <message>
        <source>予定表は毎回の返済を円単位で計算するため、合計が計算画面の返済総額とわずかに異なることがあります。</source>
        <translation>The schedule rounds every payment to the yen, so its total can differ slightly from the calculator&apos;s Total repaid.</translation>
    </message>
    <message>
        <source>端数処理：</source>
        <translation>Rounding:</translation>
    </message>
    <message>
        <source>四捨五入</source>
        <translation>To nearest</translation>
    </message>
    <message>
        <source>円未満を四捨五入します（計算画面と同じ）。</source>
        <translation>Rounds fractions of a yen to the nearest yen (as the calculator does).</translation>
    </message>
    <message>
        <source>切り捨て</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>円未満を切り捨てます（多くの金融機関の請求と同じ）。</source>
        <translation>Drops fractions of a yen (as most lenders bill).</translation>
    </message>
    <message>
        <source>表示：</source>
        <translation>View:</translation>
    </message>
    <message>
        <source>月別</source>
        <translation>Monthly</translation>
    </message>
    <message>
        <source>年別</source>
        <translation>Yearly</translation>
    </message>
    <message>
        <source>CSV保存…</source>
        <translation>Save CSV...</translation>
    </message>
    <message>
        <source>PDF保存…</source>
        <translation>Save PDF...</translation>
    </message>
    <message>
        <source>印刷…</source>
        <translation>Print...</translation>
    </message>
    <message>
        <source>ファイル保存…</source>
        <translation>Save...</translation>
    </message>
    <message>
        <source>借入の条件と繰上返済・金利の変化を、あとで開けるファイルに保存します。</source>
        <translation>Saves the loan with its prepayments and rate changes in a file to open later.</translation>
    </message>
    <message>
        <source>開く…</source>
        <translation>Open...</translation>
    </message>
    <message>
        <source>保存したファイルを、新しい返済予定表で開きます。</source>
        <translation>Opens a saved file in a new repayment schedule.</translation>
    </message>
    <message>
        <source>返済予定表</source>
        <translation>Repayment schedule</translation>
    </message>
    <message>
        <source>繰上返済</source>
        <translation>Prepayment</translation>
    </message>
    <message>
        <source>金利の変化</source>
        <translation>Rate changes</translation>
    </message>
    <message>
        <source>住宅ローン控除</source>
        <translation>Tax credit</translation>
    </message>
    <message>
        <source>アドオン方式は住宅ローンの返済方式ではないため、住宅ローン控除を計算しません。</source>
        <translation>Add-on (アドオン) is not a mortgage method, so no mortgage tax credit (住宅ローン控除) is worked out.</translation>
    </message>
    <message>
        <source>端数処理を変えたため、この繰上返済は計算できなくなりました。</source>
        <translation>With the rounding changed, this prepayment can no longer be worked out.</translation>
    </message>
    <message>
        <source>実質年率：アドオン方式の利率を、残高に対する年利（月複利）に直したものです。毎回の返済額の現在価値が借入額と等しくなる利率で、貸金業者や販売店はこの表示が求められています。</source>
        <translation>APR (実質年率): the add-on (アドオン) rate restated as a yearly rate on the balance, compounded monthly: the rate at which the payments&apos; present value equals the amount borrowed. Lenders and dealers must show it.</translation>
    </message>
    <message>
        <source>金利上昇により未払利息が発生し、最終回に一括で支払います</source>
        <translation>The rate rise leaves unpaid interest (未払利息), paid in one sum with the last payment</translation>
    </message>
    <message>
        <source>未払利息は最も多いときで %1 になります。</source>
        <translation>Unpaid interest (未払利息) reaches %1 at its highest.</translation>
    </message>
    <message>
        <source>アドオン方式では、利息が借入時に決まるため計算しません。</source>
        <translation>Not for add-on (アドオン) loans: their interest is fixed when the loan is made.</translation>
    </message>
    <message>
        <source>賞与返済分のある借入では計算しません。</source>
        <translation>Not for a loan with a bonus share.</translation>
    </message>
    <message>
        <source>この金利の変化では返済予定表を計算できません。</source>
        <translation>The schedule cannot be worked out with these rate changes.</translation>
    </message>
    <message>
        <source>%1行目：%2</source>
        <translation>Row %1: %2</translation>
    </message>
    <message>
        <source>繰上返済の%1行目：%2</source>
        <translation>Prepayment row %1: %2</translation>
    </message>
    <message>
        <source>この繰上返済と金利の変化では返済予定表を計算できません。</source>
        <translation>The schedule cannot be worked out with these prepayments and rate changes.</translation>
    </message>
    <message>
        <source>固定金利のまま</source>
        <translation>the starting rate kept</translation>
    </message>
    <message>
        <source>固定金利・繰上返済なし</source>
        <translation>the starting rate kept and no prepayment</translation>
    </message>
    <message>
        <source>繰上返済なし</source>
        <translation>no prepayment</translation>
    </message>
    <message>
        <source>%1より %2 多く返済します。</source>
        <translation>You repay %2 more than with %1.</translation>
    </message>
    <message>
        <source>%1より %2 少なく返済します。</source>
        <translation>You repay %2 less than with %1.</translation>
    </message>
    <message>
        <source>最終回に支払う未払利息 %1</source>
        <translation>Unpaid interest (未払利息) paid with the last payment: %1</translation>
    </message>
    <message>
        <source>年利を入力して下さい。</source>
        <translation>Enter the annual rate.</translation>
    </message>
    <message>
        <source>金利が変わる回と年利を入力して下さい。</source>
        <translation>Enter the payment from which the rate changes, and the annual rate.</translation>
    </message>
    <message>
        <source>金利の変化を取り消したため、この繰上返済は計算できなくなりました。</source>
        <translation>With the rate changes undone, this prepayment can no longer be worked out.</translation>
    </message>
    <message numerus="yes">
        <source>借入額 %1 円&#x3000;期間 %n 年&#x3000;利率 %2 ％&#x3000;方式 %3</source>
        <translation>
            <numerusform>Amount: %1 yen / Term: %n year / Rate: %2% / Method: %3</numerusform>
            <numerusform>Amount: %1 yen / Term: %n years / Rate: %2% / Method: %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>借入額 %1 円&#x3000;内、賞与 %2 円&#x3000;期間 %n 年&#x3000;利率 %3 ％&#x3000;方式 %4</source>
        <translation>
            <numerusform>Amount: %1 yen, of which bonus: %2 yen / Term: %n year / Rate: %3% / Method: %4</numerusform>
            <numerusform>Amount: %1 yen, of which bonus: %2 yen / Term: %n years / Rate: %3% / Method: %4</numerusform>
        </translation>
    </message>
    <message>
        <source>初回返済額 %1&#x3000;最終回返済額 %2</source>
        <translation>First payment: %1 / Last payment: %2</translation>
    </message>
    <message>
        <source>毎月返済額 %1&#x3000;賞与時加算額 %2</source>
        <translation>Monthly payment: %1 / Added in bonus months: %2</translation>
    </message>
    <message>
        <source>毎月返済額 %1</source>
        <translation>Monthly payment: %1</translation>
    </message>
    <message>
        <source>返済総額（予定表の合計） %1&#x3000;うち利息 %2（%3 %4、うち利息 %5）</source>
        <translation>Total repaid (sum of the schedule): %1, of which interest: %2 (with %3: %4, of which interest: %5)</translation>
    </message>
    <message>
        <source>返済総額（予定表の合計） %1&#x3000;うち利息 %2&#x3000;実質年率 %3％</source>
        <translation>Total repaid (sum of the schedule): %1, of which interest: %2 / APR (実質年率): %3%</translation>
    </message>
    <message>
        <source>返済総額（予定表の合計） %1&#x3000;うち利息 %2</source>
        <translation>Total repaid (sum of the schedule): %1, of which interest: %2</translation>
    </message>
    <message>
        <source>%1回目から %2％</source>
        <translation>from payment %1: %2%</translation>
    </message>
    <message>
        <source>金利の変化：%1（5年ルール・125%ルール適用）</source>
        <translation>Rate changes: %1; five-year rule (5年ルール) and 125% rule (125%ルール) applied</translation>
    </message>
    <message>
        <source>金利の変化：%1</source>
        <translation>Rate changes: %1</translation>
    </message>
    <message>
        <source>%1回目の返済後 %2</source>
        <translation>after payment %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1&#x3000;ほか%n回</source>
        <translation>
            <numerusform>%1 and %n more</numerusform>
            <numerusform>%1 and %n more</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>繰上返済 %n回 計 %1：%2</source>
        <translation>
            <numerusform>%n prepayment of %1: %2</numerusform>
            <numerusform>%n prepayments, %1 in all: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>軽減利息 %1</source>
        <translation>Interest saved: %1</translation>
    </message>
    <message>
        <source>最終回 %1回目</source>
        <translation>Last payment: payment %1</translation>
    </message>
    <message>
        <source>最終回 %1回目（%2）</source>
        <translation>Last payment: payment %1 (%2)</translation>
    </message>
    <message>
        <source>新しい毎月返済額 %1</source>
        <translation>New monthly payment: %1</translation>
    </message>
    <message>
        <source>返済期間 %1 短縮</source>
        <translation>Term %1 shorter</translation>
    </message>
    <message>
        <source>返済期間 %1 延長</source>
        <translation>Term %1 longer</translation>
    </message>
    <message>
        <source>繰上返済額 %1</source>
        <translation>Prepaid: %1</translation>
    </message>
    <message numerus="yes">
        <source>繰上返済額 計 %1（%n回）</source>
        <translation>
            <numerusform>Prepaid: %1 in all (%n time)</numerusform>
            <numerusform>Prepaid: %1 in all (%n times)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1&#x3000;%2回目の返済後に残りを一括で完済します。</source>
        <translation>%1 / After payment %2, the rest is repaid in one sum.</translation>
    </message>
    <message>
        <source>（期間短縮型：入力額より少なくなることがあります）</source>
        <translation>Shorter term (期間短縮型): can be less than the amount entered.</translation>
    </message>
    <message>
        <source>繰上返済の回と金額を入力して下さい（行を追加）。</source>
        <translation>Enter after which payment and how much to prepay (Add row).</translation>
    </message>
    <message>
        <source>この条件では繰上返済を計算できません。</source>
        <translation>The prepayment cannot be worked out on these terms.</translation>
    </message>
    <message>
        <source>%1回目の返済で残高がなくなるため、繰上返済はできません。</source>
        <translation>Payment %1 repays the whole balance, so nothing is left to prepay.</translation>
    </message>
    <message>
        <source>次の%1回目の返済には元金の部分がないため、期間短縮型では返済期間が短くなりません。</source>
        <translation>The next payment, payment %1, repays no principal, so Shorter term (期間短縮型) cannot shorten the term.</translation>
    </message>
    <message>
        <source>期間短縮型では、次の%1回目の元金 %2 以上の金額が必要です。</source>
        <translation>Shorter term (期間短縮型) needs at least %2, the principal of the next payment, payment %1.</translation>
    </message>
    <message numerus="yes">
        <source>残り%n回の返済額が1円未満になります。残り %1 を全額返済するか、期間短縮型にして下さい。</source>
        <translation>
            <numerusform>The %n payment left would be under 1 yen. Repay all %1 left, or choose Shorter term (期間短縮型).</numerusform>
            <numerusform>The %n payments left would be under 1 yen each. Repay all %1 left, or choose Shorter term (期間短縮型).</numerusform>
        </translation>
    </message>
    <message>
        <source>ファイル保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>CSV保存</source>
        <translation>Save CSV</translation>
    </message>
    <message>
        <source>PDF保存</source>
        <translation>Save PDF</translation>
    </message>
    <message>
        <source>プリンター %1 で印刷できませんでした。
プリンターの電源や接続、設定を確かめて下さい。</source>
        <translation>Could not print on the printer %1.
Check that the printer is on, connected and set up.</translation>
    </message>
</context>
</TS>
