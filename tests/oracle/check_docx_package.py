"""Checks the structure of a docx package (Open Packaging Conventions).

Usage: check_docx_package.py FILE.docx

Every XML part is well formed; "[Content_Types].xml" comes first; every
part has a content type and every Override names a part that exists; no
entry carries the ZIP64 extension (none needs it, some readers refuse it); the
main document has the WordprocessingML type; every relationship's target
exists, ids are unique in each relationships part, and every r:id, r:embed
or r:link of a part names a relationship of that part.

In the WordprocessingML parts: the children of the property elements the
program writes (paragraph, run, table, cell, border, margin and section
properties, the settings, inline drawings) come in the order of their
ECMA-376 (transitional) sequence, and a child that the sequence does not
know is reported too; no attribute w:val is empty; bookmark names are
unique, the ids of their starts are unique, and each start has its end in
the same part (and each end its start).

Prints one line per problem (the part, the element path, what is wrong)
and exits 1 when there is any.
"""

import posixpath
import sys
import zipfile

from lxml import etree

CT = "{http://schemas.openxmlformats.org/package/2006/content-types}"
PR = "{http://schemas.openxmlformats.org/package/2006/relationships}"
R = "{http://schemas.openxmlformats.org/officeDocument/2006/relationships}"
W = "{http://schemas.openxmlformats.org/wordprocessingml/2006/main}"

PREFIXES = {
    "w": "http://schemas.openxmlformats.org/wordprocessingml/2006/main",
    "wp": "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing",
    "a": "http://schemas.openxmlformats.org/drawingml/2006/main",
    "m": "http://schemas.openxmlformats.org/officeDocument/2006/math",
    "sl": "http://schemas.openxmlformats.org/schemaLibrary/2006/main",
}


def clark(name):
    prefix, local = name.split(":")
    return "{%s}%s" % (PREFIXES[prefix], local)


def sequence(*ranks):
    """A schema sequence: each rank is one name or several names joined by
    "|" that may stand at the same place (a choice, or alternative names),
    in any order among themselves. Names without a prefix are w: names."""
    order = {}
    for rank, names in enumerate(ranks):
        for name in names.split("|"):
            order[clark(name if ":" in name else "w:" + name)] = rank
    return order


# The paragraph properties (CT_PPr: CT_PPrBase, then rPr, sectPr, pPrChange).
PPR = sequence(
    "pStyle", "keepNext", "keepLines", "pageBreakBefore", "framePr", "widowControl", "numPr",
    "suppressLineNumbers", "pBdr", "shd", "tabs", "suppressAutoHyphens", "kinsoku", "wordWrap",
    "overflowPunct", "topLinePunct", "autoSpaceDE", "autoSpaceDN", "bidi", "adjustRightInd",
    "snapToGrid", "spacing", "ind", "contextualSpacing", "mirrorIndents", "suppressOverlap", "jc",
    "textDirection", "textAlignment", "textboxTightWrap", "outlineLvl", "divId", "cnfStyle", "rPr",
    "sectPr", "pPrChange")
# The run properties (EG_RPrBase), after the revision marks of a paragraph
# mark's properties (CT_ParaRPr).
RPR = sequence(
    "ins", "del", "moveFrom", "moveTo", "rStyle", "rFonts", "b", "bCs", "i", "iCs", "caps",
    "smallCaps", "strike", "dstrike", "outline", "shadow", "emboss", "imprint", "noProof",
    "snapToGrid", "vanish", "webHidden", "color", "spacing", "w", "kern", "position", "sz", "szCs",
    "highlight", "u", "effect", "bdr", "shd", "fitText", "vertAlign", "rtl", "cs", "em", "lang",
    "eastAsianLayout", "specVanish", "oMath", "rPrChange")
TBLPR = sequence(
    "tblStyle", "tblpPr", "tblOverlap", "bidiVisual", "tblStyleRowBandSize", "tblStyleColBandSize",
    "tblW", "jc", "tblCellSpacing", "tblInd", "tblBorders", "shd", "tblLayout", "tblCellMar",
    "tblLook", "tblCaption", "tblDescription", "tblPrChange")
TCPR = sequence(
    "cnfStyle", "tcW", "gridSpan", "hMerge", "vMerge", "tcBorders", "shd", "noWrap", "tcMar",
    "textDirection", "tcFitText", "vAlign", "hideMark", "headers", "cellIns|cellDel|cellMerge",
    "tcPrChange")
TBLBORDERS = sequence("top", "left|start", "bottom", "right|end", "insideH", "insideV")
TCBORDERS = sequence("top", "left|start", "bottom", "right|end", "insideH", "insideV", "tl2br", "tr2bl")
MARGINS = sequence("top", "left|start", "bottom", "right|end")
SECTPR = sequence(
    "headerReference|footerReference", "footnotePr", "endnotePr", "type", "pgSz", "pgMar",
    "paperSrc", "pgBorders", "lnNumType", "pgNumType", "cols", "formProt", "vAlign", "noEndnote",
    "titlePg", "textDirection", "bidi", "rtlGutter", "docGrid", "printerSettings", "sectPrChange")
SETTINGS = sequence(
    "writeProtection", "view", "zoom", "removePersonalInformation", "removeDateAndTime",
    "doNotDisplayPageBoundaries", "displayBackgroundShape", "printPostScriptOverText",
    "printFractionalCharacterWidth", "printFormsData", "embedTrueTypeFonts", "embedSystemFonts",
    "saveSubsetFonts", "saveFormsData", "mirrorMargins", "alignBordersAndEdges",
    "bordersDoNotSurroundHeader", "bordersDoNotSurroundFooter", "gutterAtTop", "hideSpellingErrors",
    "hideGrammaticalErrors", "activeWritingStyle", "proofState", "formsDesign", "attachedTemplate",
    "linkStyles", "stylePaneFormatFilter", "stylePaneSortMethod", "documentType", "mailMerge",
    "revisionView", "trackRevisions", "doNotTrackMoves", "doNotTrackFormatting",
    "documentProtection", "autoFormatOverride", "styleLockTheme", "styleLockQFSet",
    "defaultTabStop", "autoHyphenation", "consecutiveHyphenLimit", "hyphenationZone",
    "doNotHyphenateCaps", "showEnvelope", "summaryLength", "clickAndTypeStyle",
    "defaultTableStyle", "evenAndOddHeaders", "bookFoldRevPrinting", "bookFoldPrinting",
    "bookFoldPrintingSheets", "drawingGridHorizontalSpacing", "drawingGridVerticalSpacing",
    "displayHorizontalDrawingGridEvery", "displayVerticalDrawingGridEvery",
    "doNotUseMarginsForDrawingGridOrigin", "drawingGridHorizontalOrigin",
    "drawingGridVerticalOrigin", "doNotShadeFormData", "noPunctuationKerning",
    "characterSpacingControl", "printTwoOnOne", "strictFirstAndLastChars", "noLineBreaksAfter",
    "noLineBreaksBefore", "savePreviewPicture", "doNotValidateAgainstSchema", "saveInvalidXml",
    "ignoreMixedContent", "alwaysShowPlaceholderText", "doNotDemarcateInvalidXml",
    "saveXmlDataOnly", "useXSLTWhenSaving", "saveThroughXslt", "showXMLTags",
    "alwaysMergeEmptyNamespace", "updateFields", "hdrShapeDefaults", "footnotePr", "endnotePr",
    "compat", "docVars", "rsids", "m:mathPr", "attachedSchema", "themeFontLang",
    "clrSchemeMapping", "doNotIncludeSubdocsInStats", "doNotAutoCompressPictures", "forceUpgrade",
    "captions", "readModeInkLockDown", "smartTagType", "sl:schemaLibrary", "shapeDefaults",
    "doNotEmbedSmartTags", "decimalSymbol", "listSeparator")
INLINE = sequence("wp:extent", "wp:effectExtent", "wp:docPr", "wp:cNvGraphicFramePr", "a:graphic")

SEQUENCES = {
    clark("w:pPr"): PPR,
    clark("w:rPr"): RPR,
    clark("w:tblPr"): TBLPR,
    clark("w:tcPr"): TCPR,
    clark("w:tblBorders"): TBLBORDERS,
    clark("w:tcBorders"): TCBORDERS,
    clark("w:tblCellMar"): MARGINS,
    clark("w:tcMar"): MARGINS,
    clark("w:sectPr"): SECTPR,
    clark("w:settings"): SETTINGS,
    clark("wp:inline"): INLINE,
}
OFFICE_DOCUMENT = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument"
MAIN_TYPE = "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"


def check(path):
    problems = []
    with zipfile.ZipFile(path) as archive:
        names = archive.namelist()
        if len(set(names)) != len(names):
            problems.append("an entry is stored twice")
        if not names or names[0] != "[Content_Types].xml":
            problems.append("[Content_Types].xml is not the first entry")
        problems.extend(check_zip64(path, archive))
        trees = {}
        for name in names:
            if name.endswith(".xml") or name.endswith(".rels"):
                try:
                    trees[name] = etree.fromstring(archive.read(name))
                except etree.XMLSyntaxError as error:
                    problems.append("%s is not well formed: %s" % (name, error))

    types = trees.get("[Content_Types].xml")
    defaults, overrides = {}, {}
    if types is None:
        problems.append("no content types")
    else:
        for entry in types:
            if entry.tag == CT + "Default":
                extension = entry.get("Extension", "").lower()
                if extension in defaults:
                    problems.append("two Defaults for %s" % extension)
                defaults[extension] = entry.get("ContentType")
            elif entry.tag == CT + "Override":
                part = entry.get("PartName", "")
                if part.lower() in overrides:
                    problems.append("two Overrides for %s" % part)
                overrides[part.lower()] = entry.get("ContentType")
                if part.lstrip("/") not in names:
                    problems.append("Override of a missing part %s" % part)
            else:
                problems.append("unknown entry %s in the content types" % entry.tag)

    def content_type(name):
        found = overrides.get("/" + name.lower())
        if found is None:
            found = defaults.get(name.rsplit(".", 1)[-1].lower())
        return found

    for name in names:
        if name != "[Content_Types].xml" and not name.endswith("/") and content_type(name) is None:
            problems.append("no content type for %s" % name)

    ids_of = {}
    main = []
    for name in names:
        if not name.endswith(".rels"):
            continue
        folder = posixpath.dirname(posixpath.dirname(name))
        source = posixpath.join(folder, posixpath.basename(name)[: -len(".rels")])
        if name != "_rels/.rels" and source not in names:
            problems.append("%s belongs to a missing part" % name)
        ids = set()
        for relationship in trees.get(name, []):
            if relationship.tag != PR + "Relationship":
                problems.append("unknown entry %s in %s" % (relationship.tag, name))
                continue
            rid = relationship.get("Id")
            if not rid or rid in ids:
                problems.append("id %r not unique in %s" % (rid, name))
            ids.add(rid)
            if name == "_rels/.rels" and relationship.get("Type") == OFFICE_DOCUMENT:
                main.append(relationship.get("Target", "").lstrip("/"))
            if relationship.get("TargetMode") == "External":
                continue
            target = relationship.get("Target", "")
            if target.startswith("/"):
                target = target[1:]
            else:
                target = posixpath.normpath(posixpath.join(folder, target))
            if target not in names:
                problems.append("%s points to a missing part %s" % (name, target))
        ids_of[source] = ids

    if len(main) != 1:
        problems.append("%d main documents" % len(main))
    elif content_type(main[0]) != MAIN_TYPE:
        problems.append("the main document %s has the type %s" % (main[0], content_type(main[0])))

    for name, tree in trees.items():
        if name.endswith(".rels") or name == "[Content_Types].xml":
            continue
        known = ids_of.get(name, set())
        for element in tree.iter():
            for attribute in ("id", "embed", "link"):
                rid = element.get(R + attribute)
                if rid is not None and rid not in known:
                    problems.append("%s refers to an unknown relationship %s" % (name, rid))
        problems.extend(check_wordprocessing(name, tree))
    problems.extend(check_bookmarks(trees))
    return problems


def check_zip64(path, archive):
    """Entries small enough for the plain format carry no ZIP64 extension,
    in the central directory or in their local headers: some readers of
    word-processing packages refuse it."""
    problems = []
    with open(path, "rb") as raw:
        for info in archive.infolist():
            extras = [info.extra]
            raw.seek(info.header_offset)
            local = raw.read(30)
            if len(local) == 30 and local[:4] == b"PK\x03\x04":
                name_length = int.from_bytes(local[26:28], "little")
                extra_length = int.from_bytes(local[28:30], "little")
                raw.seek(info.header_offset + 30 + name_length)
                extras.append(raw.read(extra_length))
            for extra in extras:
                position = 0
                while position + 4 <= len(extra):
                    header = int.from_bytes(extra[position:position + 2], "little")
                    size = int.from_bytes(extra[position + 2:position + 4], "little")
                    if header == 0x0001:
                        problems.append("%s carries the ZIP64 extension" % info.filename)
                        break
                    position += 4 + size
    return problems


def qualified(element):
    """The element's name with its prefix ("w:pPr")."""
    local = etree.QName(element).localname
    return "%s:%s" % (element.prefix, local) if element.prefix else local


def element_path(element):
    """The path of an element from its root, with the position among its
    namesakes where it has any: /w:document/w:body/w:p[2]/w:pPr."""
    steps = []
    while element is not None:
        parent = element.getparent()
        step = qualified(element)
        if parent is not None:
            namesakes = [e for e in parent if e.tag == element.tag]
            if len(namesakes) > 1:
                step += "[%d]" % (namesakes.index(element) + 1)
        steps.append(step)
        element = parent
    return "/" + "/".join(reversed(steps))


def check_wordprocessing(name, tree):
    problems = []
    for element in tree.iter(etree.Element):
        value = element.get(W + "val")
        if value is not None and value == "":
            problems.append("%s %s: empty w:val" % (name, element_path(element)))
        order = SEQUENCES.get(element.tag)
        if order is None:
            continue
        children = [child for child in element if isinstance(child.tag, str)]
        names = ", ".join(qualified(child) for child in children)
        last = None
        for child in children:
            rank = order.get(child.tag)
            if rank is None:
                problems.append("%s %s: unknown child %s (children: %s)"
                                % (name, element_path(element), qualified(child), names))
                continue
            if last is not None and rank < last[0]:
                problems.append("%s %s: %s comes after %s (children: %s)"
                                % (name, element_path(element), qualified(child), last[1], names))
            if last is None or rank >= last[0]:
                last = (rank, qualified(child))
    return problems


def check_bookmarks(trees):
    problems = []
    names = {}
    for name, tree in sorted(trees.items()):
        if name.endswith(".rels") or name == "[Content_Types].xml":
            continue
        starts, ends = {}, {}
        for start in tree.iter(W + "bookmarkStart"):
            bid, bname = start.get(W + "id"), start.get(W + "name")
            if bid is None or bname is None:
                problems.append("%s %s: a bookmark start without id or name" % (name, element_path(start)))
                continue
            if bid in starts:
                problems.append("%s %s: the bookmark id %s starts twice" % (name, element_path(start), bid))
            starts[bid] = start
            # Word compares bookmark names without regard to case.
            key = bname.lower()
            if key in names:
                problems.append("%s %s: the bookmark name %s is used twice (first in %s)"
                                % (name, element_path(start), bname, names[key]))
            else:
                names[key] = name
        for end in tree.iter(W + "bookmarkEnd"):
            bid = end.get(W + "id")
            if bid in ends:
                problems.append("%s %s: the bookmark id %s ends twice" % (name, element_path(end), bid))
            ends[bid] = end
            if bid not in starts:
                problems.append("%s %s: the bookmark end %s has no start" % (name, element_path(end), bid))
        for bid, start in starts.items():
            if bid not in ends:
                problems.append("%s %s: the bookmark %s has no end"
                                % (name, element_path(start), start.get(W + "name")))
    return problems


if __name__ == "__main__":
    found = check(sys.argv[1])
    for problem in found:
        print(problem)
    sys.exit(1 if found else 0)
