#pragma once

#include "Outils/Controls/KLNodeModel.h"

#include <QString>

// The model of the links palette's outline: only person, role and link rows
// can be selected, and only person rows dragged, as a person of the family
// file ("KLDragPaletteLiens" with the identifier and the file's path).
class KLLiensNodeModel : public KLNodeModel
{
    Q_OBJECT
public:
    using KLNodeModel::KLNodeModel;

    // The path of the family file that drags name.
    void setDocumentPath(const QString &path) { m_path = path; }

    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    Qt::DropActions supportedDragActions() const override { return Qt::CopyAction; }

private:
    QString m_path;
};
