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
