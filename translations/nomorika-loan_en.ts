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
