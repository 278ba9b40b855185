<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_GEDCOM_ATTRIBUTE_CAST</source>
        <translation>Caste</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_ATTRIBUTE_DSCR</source>
        <translation>Physical description</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_ATTRIBUTE_EDUC</source>
        <translation>Education</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_ATTRIBUTE_IDNO</source>
        <translation>Identification number</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_ATTRIBUTE_NATI</source>
        <translation>Nationality</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_ATTRIBUTE_NCHI</source>
        <translation>Number of children</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_ATTRIBUTE_NMR</source>
        <translation>Number of marriages</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_ATTRIBUTE_PROP</source>
        <translation>Property</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_ATTRIBUTE_RELI</source>
        <translation>Religion</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_ATTRIBUTE_SSN</source>
        <translation>Social security number</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_ERR_EMPTY</source>
        <translation>“%1” is empty: there is nothing to import.</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_ERR_INVALID</source>
        <translation>“%1” is not a valid GEDCOM file: it must begin with a HEAD record and end with a TRLR record. Nothing was imported.</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_ERR_TOO_LARGE</source>
        <translation>“%1” is too large to be imported.</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_ERR_UNREADABLE</source>
        <translation>“%1” cannot be read as a GEDCOM file: it is not a regular file or cannot be opened.</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_LOG_ADDRESS_DROPPED</source>
        <translation>Address line %1 not imported: only the addresses of persons are kept, not those of events or families</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_LOG_AFTER_TRAILER</source>
        <translation>The %1 lines from here to the end come after the end of the file (0 TRLR): not read</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_LOG_BAD_BYTES</source>
        <translation>%1 bytes were not valid in the file’s character set and were read as Windows-1252</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_LOG_BAD_DATE</source>
        <translation>Date “%1” not read: kept as typed, without a sort value</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_LOG_BAD_LEVEL</source>
        <translation>Line without a valid level (0 to 99): “%1”, left out</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_LOG_CITATION_DROPPED</source>
        <translation>Citation of source %1 on a person or a union not imported: only the citations of events are kept</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_LOG_CITATION_MEDIA</source>
        <translation>Media of a citation linked to what the citation documents: a citation holds no media</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_LOG_CONTROL_CHARACTERS</source>
        <translation>%1 control characters (NUL, ESC …) left out of the texts, the first on this line</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_LOG_COORDINATES_DROPPED</source>
        <translation>%1 of a place not imported: places are found by their text</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_LOG_DECODING</source>
        <translation>Read as %1</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_LOG_DUPLICATE_XREF</source>
        <translation>Cross-reference %1 is defined twice: links go to the first record, the second is imported on its own</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_LOG_EMPTY_FAMILY</source>
        <translation>Family %1 not imported: it names no partner and no child and holds nothing</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_LOG_FAMC_IN_NOTE</source>
        <translation>Family link “%1” has no kind of its own: kept in the person's note</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_LOG_KEPT_IN_CITATION</source>
        <translation>%1 of a citation kept in the citation’s text: a citation has no field for it</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_LOG_KEPT_IN_MEDIA_NOTE</source>
        <translation>“%1” of a media kept in the media’s note</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_LOG_KEPT_IN_NOTE</source>
        <translation>Tag %1 has no field: kept as a line of its owner’s note</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_LOG_LEVEL_JUMP</source>
        <translation>Level %1 jumps more than one level: the line and the lines under it are left out</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_LOG_LINES_DROPPED</source>
        <translation>%1 lines of the file not imported, or not whole: each is listed above</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_LOG_LINE_TOO_LONG</source>
        <translation>Line of %1 characters, too long: left out</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_LOG_NAME_IN_NOTE</source>
        <translation>Another name of the person, “%1”, kept in its note</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_LOG_NO_TAG</source>
        <translation>Line without a tag: “%1”, left out</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_LOG_NO_USER_FIELD</source>
        <translation>No user field is bound to the tag %1: its value is not imported</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_LOG_PARENT_LOOP</source>
        <translation>A child who is its own parent or ancestor: not linked to these parents</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_LOG_REPO_AS_SOURCE</source>
        <translation>Repository %1, which no source names: kept as a source of its name</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_LOG_REPO_NOTE_KEPT</source>
        <translation>Note of a repository kept in the note of each source that names it, after “REPO NOTE:”</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_LOG_RESI_DROPPED</source>
        <translation>The %1 of a residence with a text has no field: not imported</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_LOG_SAME_SPOUSES</source>
        <translation>Family %1 not imported: its husband and its wife are one person</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_LOG_TAG_DROPPED</source>
        <translation>Tag %1 not read: the line and the lines under it are not imported</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_LOG_TOO_MANY_LINES</source>
        <translation>More than %1 lines: the rest of the file is left out</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_LOG_UNDER_DROPPED</source>
        <translation>%1 under a line not read: not imported</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_LOG_UNKNOWN_XREF</source>
        <translation>Pointer %1 names no record: no link made</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_LOG_VALUE_DROPPED</source>
        <translation>Value “%1” not known: not imported</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_LOG_WRONG_KIND</source>
        <translation>Pointer %1 names a record of another kind: no link made</translation>
    </message>
</context>
</TS>
