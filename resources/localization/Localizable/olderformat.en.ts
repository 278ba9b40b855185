<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_XVERS_ERR_BLOCK</source>
        <translation>Record %1 (%2) of the file is damaged: it is shorter than its fields.</translation>
    </message>
    <message>
        <source>KLLOC_XVERS_ERR_DATA</source>
        <translation>“%1” is damaged: its records run past the end of the file.</translation>
    </message>
    <message>
        <source>KLLOC_XVERS_ERR_DESTINATION_OPEN</source>
        <translation>“%1” is open: the converted file cannot replace it. Close it first.</translation>
    </message>
    <message>
        <source>KLLOC_XVERS_ERR_DUPLICATE</source>
        <translation>Record %1 (%2) of the file is damaged: its number %3 is already another record’s.</translation>
    </message>
    <message>
        <source>KLLOC_XVERS_ERR_EMPTY</source>
        <translation>Record %1 of the file is damaged: it is too short to hold its kind.</translation>
    </message>
    <message>
        <source>KLLOC_XVERS_ERR_ENTRY</source>
        <translation>“%1” is damaged: entry %2 of its index of records points past its records.</translation>
    </message>
    <message>
        <source>KLLOC_XVERS_ERR_HEADER</source>
        <translation>“%1” is damaged: its header is incomplete.</translation>
    </message>
    <message>
        <source>KLLOC_XVERS_ERR_INDEX</source>
        <translation>“%1” is damaged: its index of records lies outside the file.</translation>
    </message>
    <message>
        <source>KLLOC_XVERS_ERR_NO_ID</source>
        <translation>Record %1 (%2) of the file is damaged: it has no number.</translation>
    </message>
    <message>
        <source>KLLOC_XVERS_ERR_ORDER</source>
        <translation>“%1” is damaged: entry %2 of its index of records comes before the previous one.</translation>
    </message>
    <message>
        <source>KLLOC_XVERS_ERR_TEXT</source>
        <translation>Record %1 (%2) of the file is damaged: one of its texts runs past its end.</translation>
    </message>
    <message>
        <source>KLLOC_XVERS_ERR_UNREADABLE</source>
        <translation>“%1” cannot be read: it is not a file, or it cannot be opened.</translation>
    </message>
    <message>
        <source>KLLOC_XVERS_ERR_WRITE</source>
        <translation>The converted family file “%1” could not be written.</translation>
    </message>
    <message>
        <source>KLLOC_XVERS_LOG_NOTES_TEXTE</source>
        <translation>Formatted notes kept as plain text: %1.</translation>
    </message>
    <message>
        <source>KLLOC_XVERS_LOG_NOTE_TEXTE</source>
        <translation>Note %1 (record %2 of the file): its formatting could not be read; its text was kept as plain text.</translation>
    </message>
</context>
</TS>
