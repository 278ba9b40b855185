// Generates the reference databases "data_Kinloom.sqlite" and
// "dataLieuxKinloom.sqlite" from the data packages and the hand-written
// lists:
//
//   kinloom_refdb --packages <node_modules> --lists <tools/refdb/lists> --output <folder>

#include "KLRefDbBuilder.h"
#include "KLRefDbWriter.h"

#include <QDir>
#include <QStringList>

#include <cstdio>

namespace
{

int fail(const QString &message)
{
    std::fprintf(stderr, "kinloom_refdb: %s\n", message.toLocal8Bit().constData());
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    QString packages, lists, output;
    // Options are read as name and value pairs in any order, the last one winning when a name is
    // repeated. With seven arguments the loop handles three pairs and leaves the seventh, which
    // the odd-count test below turns into the usage message.
    for (qsizetype i = 0; i + 1 < arguments.size(); i += 2) {
        if (arguments.at(i) == QLatin1String("--packages"))
            packages = arguments.at(i + 1);
        else if (arguments.at(i) == QLatin1String("--lists"))
            lists = arguments.at(i + 1);
        else if (arguments.at(i) == QLatin1String("--output"))
            output = arguments.at(i + 1);
        else
            return fail(QStringLiteral("unknown option %1").arg(arguments.at(i)));
    }
    if (packages.isEmpty() || lists.isEmpty() || output.isEmpty() || arguments.size() % 2)
        return fail(QStringLiteral("usage: kinloom_refdb --packages DIR --lists DIR --output DIR"));

    KLRefDbContent content;
    QString error;
    // Building comes before mkpath(), so a failed build leaves no new output folder behind.
    if (!KLRefDbBuilder::build(packages, lists, &content, &error))
        return fail(error);
    if (!QDir().mkpath(output))
        return fail(QStringLiteral("cannot create %1").arg(output));
    // The second file is written only if the first succeeded; when the second fails, the new first
    // file stays in place.
    if (!KLRefDbWriter::writeDataKinloom(output + QStringLiteral("/data_Kinloom.sqlite"), content, &error)
        || !KLRefDbWriter::writeDataLieux(
            output + QStringLiteral("/dataLieuxKinloom.sqlite"), content, &error))
        return fail(error);
    // The town count is that of the gazetteer, not of the search table. The width of qsizetype
    // depends on the platform, hence the casts to match %lld.
    std::printf("kinloom_refdb: %lld first names, %lld professions, %lld towns, %lld countries\n",
        static_cast<long long>(content.prenoms.size()), static_cast<long long>(content.professions.size()),
        static_cast<long long>(content.communes.size()), static_cast<long long>(content.listePays.size()));
    return 0;
}
