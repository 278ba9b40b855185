#pragma once

#include "KLRefDbRows.h"

#include <QList>
#include <QStringList>

// Reference professions from the hand-written list (French name, tab,
// English name). The professions are numbered in the order of their French
// search keys; a French name and its English name share one identifier. A
// name whose search key is already in its language's list is left out, as is
// an empty English name.
class KLRefDbProfessions
{
public:
    static bool load(const QString &path, QList<KLRefDbProfession> *rows, QString *error);
    static QList<KLRefDbProfession> fromTable(const QList<QStringList> &table);
};
