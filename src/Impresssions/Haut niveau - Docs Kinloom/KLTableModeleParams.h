#pragma once

#include "Outils/Categories/KLAttributedString.h"

#include <QImage>
#include <QMetaType>

#include <memory>

// One row of a model table: either a category row (a heading, never
// selectable) or a kind row with an optional small picture before its
// label. Rows are copied for drawing; a copy keeps only these three fields,
// whatever the row's class.
class KLTableModeleParams
{
public:
    KLTableModeleParams() = default;
    virtual ~KLTableModeleParams();

    // A new row of the same class, fresh, holding copies of the picture, the
    // label and the category flag (the fields of a subclass are not copied).
    std::unique_ptr<KLTableModeleParams> copy() const;

    const QImage &image() const { return m_image; }
    void setImage(const QImage &image) { m_image = image; }
    const KLAttributedString &texte() const { return m_texte; }
    void setTexte(const KLAttributedString &texte) { m_texte = texte; }
    bool isRoot() const { return m_isRoot; }
    void setIsRoot(bool isRoot) { m_isRoot = isRoot; }

protected:
    KLTableModeleParams(const KLTableModeleParams &) = default;
    KLTableModeleParams &operator=(const KLTableModeleParams &) = default;
    // A fresh row of this row's class.
    virtual std::unique_ptr<KLTableModeleParams> makeEmpty() const;

private:
    QImage m_image;
    KLAttributedString m_texte;
    bool m_isRoot = false;
};

// Rows travel through item models as shared pointers.
using KLTableModeleParamsRef = std::shared_ptr<const KLTableModeleParams>;
Q_DECLARE_METATYPE(KLTableModeleParamsRef)
