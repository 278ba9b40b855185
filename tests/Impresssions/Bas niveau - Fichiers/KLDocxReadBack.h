#pragma once

// Reading a written docx package back in tests: the entries of the ZIP
// archive in their order with their bytes (libzip), and each XML part as a
// tree of the back end's own nodes, so that tests compare what was written.

#include "Impresssions/Bas niveau - Fichiers/KLDocXmlNoeud.h"

#include <QByteArray>
#include <QFile>
#include <QMap>
#include <QStringList>
#include <QXmlStreamReader>

#include <zip.h>

#include <map>
#include <memory>

// The tree of an XML document, prefixes kept as written; null when the
// bytes are not well formed (the reader's message in *error).
inline std::unique_ptr<KLDocXmlElement> klParseXml(const QByteArray &bytes, QString *error = nullptr)
{
    QXmlStreamReader reader(bytes);
    reader.setNamespaceProcessing(false);
    std::unique_ptr<KLDocXmlElement> root;
    KLDocXmlElement *current = nullptr;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            KLDocXmlElement *element = nullptr;
            if (!current) {
                root = std::make_unique<KLDocXmlElement>(KLDocXmlNom(reader.qualifiedName()));
                element = root.get();
            } else {
                element = current->appendElement(KLDocXmlNom(reader.qualifiedName()));
            }
            for (const QXmlStreamAttribute &attribute : reader.attributes())
                element->setAttribute(KLDocXmlNom(attribute.qualifiedName()), attribute.value().toString());
            current = element;
            break;
        }
        case QXmlStreamReader::EndElement:
            current = current ? current->parent() : nullptr;
            break;
        case QXmlStreamReader::Characters:
            if (current)
                current->appendText(reader.text().toString());
            break;
        default:
            break;
        }
    }
    if (reader.hasError()) {
        if (error)
            *error = reader.errorString();
        return nullptr;
    }
    return root;
}

// An element and its attributes on one line, in their order:
// "Override PartName=/word/styles.xml ContentType=...".
inline QString klDescribe(const KLDocXmlElement *element)
{
    if (!element)
        return QStringLiteral("(none)");
    QString line = element->name().toString();
    for (const KLDocXmlAttribut &attribute : element->attributes())
        line += QLatin1Char(' ') + attribute.name.toString() + QLatin1Char('=') + attribute.value;
    return line;
}

// The lines of the child elements.
inline QStringList klDescribeChildren(const KLDocXmlElement *element)
{
    QStringList lines;
    if (element) {
        for (const KLDocXmlElement *child : element->childElements())
            lines.append(klDescribe(child));
    }
    return lines;
}

// The names of the child elements.
inline QStringList klChildNames(const KLDocXmlElement *element)
{
    QStringList names;
    if (element) {
        for (const KLDocXmlElement *child : element->childElements())
            names.append(child->name().toString());
    }
    return names;
}

// A package read back: its entries in archive order, their bytes, and the
// trees of the entries that are well-formed XML.
struct KLDocxReadBack {
    bool opened = false;
    QStringList entries;
    QMap<QString, QByteArray> bytes;
    // How each entry is held in the archive (ZIP_CM_STORE, ZIP_CM_DEFLATE).
    QMap<QString, quint16> methods;
    std::map<QString, std::unique_ptr<KLDocXmlElement>> trees;
    // Entries that are XML parts ("*.xml", "*.rels") and did not parse.
    QStringList malformed;

    const KLDocXmlElement *part(const QString &path) const
    {
        const auto it = trees.find(path);
        return it == trees.end() ? nullptr : it->second.get();
    }
};

inline KLDocxReadBack klReadDocx(const QString &path)
{
    KLDocxReadBack package;
    int error = 0;
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    if (!archive)
        return package;
    package.opened = true;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive, zip_uint64_t(i), 0, &stat) != 0)
            continue;
        const QString name = QString::fromUtf8(stat.name);
        QByteArray data(qsizetype(stat.size), Qt::Uninitialized);
        zip_file_t *file = zip_fopen_index(archive, zip_uint64_t(i), 0);
        if (file) {
            const zip_int64_t read = zip_fread(file, data.data(), stat.size);
            data.resize(read < 0 ? 0 : qsizetype(read));
            zip_fclose(file);
        }
        package.entries.append(name);
        package.bytes.insert(name, data);
        package.methods.insert(name, stat.comp_method);
        if (name.endsWith(QLatin1String(".xml")) || name.endsWith(QLatin1String(".rels"))) {
            auto tree = klParseXml(data);
            if (tree)
                package.trees[name] = std::move(tree);
            else
                package.malformed.append(name);
        }
    }
    zip_discard(archive);
    return package;
}
