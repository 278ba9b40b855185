#pragma once

#include <QString>

// The namespace and relationship-type URIs of a docx package: Office Open
// XML (ECMA-376, transitional) and the packaging conventions. Every part of
// the docx back end takes them from here.
namespace KLDocDocxNamespaces
{

// Namespaces of the parts.
inline const QString kMain = QStringLiteral("http://schemas.openxmlformats.org/wordprocessingml/2006/main");
inline const QString kRelationships
    = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");
inline const QString kDrawing
    = QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing");
inline const QString kDrawingMain = QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/main");
inline const QString kDrawingPicture
    = QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/picture");
inline const QString kVml = QStringLiteral("urn:schemas-microsoft-com:vml");
inline const QString kPackageRelationships
    = QStringLiteral("http://schemas.openxmlformats.org/package/2006/relationships");
inline const QString kContentTypes
    = QStringLiteral("http://schemas.openxmlformats.org/package/2006/content-types");

// The type of a relationship of that kind ("officeDocument", "styles",
// "numbering", "footnotes", "endnotes", "settings", "header", "footer",
// "image").
inline QString relationType(const QString &kind)
{
    return kRelationships + QLatin1Char('/') + kind;
}

} // namespace KLDocDocxNamespaces
