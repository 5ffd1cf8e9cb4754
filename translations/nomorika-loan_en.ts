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
        <source>年目</source>
        <translation>Year</translation>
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
</TS>
