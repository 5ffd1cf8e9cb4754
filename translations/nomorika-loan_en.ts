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
        <translation>Copyright © 2026 the nomorika-loan developers</translation>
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
