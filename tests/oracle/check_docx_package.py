"""Checks the structure of a docx package (Open Packaging Conventions).

Usage: check_docx_package.py FILE.docx

Every XML part is well formed; "[Content_Types].xml" comes first; every
part has a content type and every Override names a part that exists; the
main document has the WordprocessingML type; every relationship's target
exists, ids are unique in each relationships part, and every r:id, r:embed
or r:link of a part names a relationship of that part. Prints one line per
problem and exits 1 when there is any.
"""

import posixpath
import sys
import zipfile

from lxml import etree

CT = "{http://schemas.openxmlformats.org/package/2006/content-types}"
PR = "{http://schemas.openxmlformats.org/package/2006/relationships}"
R = "{http://schemas.openxmlformats.org/officeDocument/2006/relationships}"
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
    return problems


if __name__ == "__main__":
    found = check(sys.argv[1])
    for problem in found:
        print(problem)
    sys.exit(1 if found else 0)
