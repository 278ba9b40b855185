#pragma once

// A window that shows media, as the media context menu sees it: its kind,
// the actions it implements, and a record of the actions it was asked for.

#include "Application/KLMediaMenuTarget.h"

#include <QSet>
#include <QStringList>

class KLFakeMediaTarget : public KLMediaMenuTarget
{
public:
    explicit KLFakeMediaTarget(Kind kind = Kind::Other, QSet<QString> actions = everyAction())
        : kind(kind)
        , actions(std::move(actions))
    {
    }

    static QSet<QString> everyAction()
    {
        namespace A = KLMediaActions;
        return { A::togglePreviewPanel, A::localisation, A::extract1media, A::replaceMedia, A::removeMedia,
            A::newMedia };
    }

    Kind mediaMenuKind() const override { return kind; }
    QString titreOwner() const override { return owner; }
    bool respondsToMediaAction(const QString &action) const override { return actions.contains(action); }
    void performMediaAction(const QString &action, const QString &mediaPath) override
    {
        performed << action + QLatin1Char(' ') + mediaPath;
    }

    Kind kind;
    QSet<QString> actions;
    QString owner = QStringLiteral("Marie Durand");
    QStringList performed;
};
