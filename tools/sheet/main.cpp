/*
 * Command-line entry that takes a single folder and writes every exercise sheet into it. Each
 * written file is printed on standard output and each failed one on standard error. The exit code
 * is 0 when all succeed, 1 when any fails, and 2 on wrong usage.
 */
#include "ExerciseSheet.h"

#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    // Only pictures are made: no screen is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform must be chosen before the application object exists, because it is picked at
    // construction.
    QGuiApplication app(argc, argv);
    QTextStream out(stdout), err(stderr);
    const QStringList args = app.arguments();
    // The arguments include the program's name, so exactly one folder is accepted.
    if (args.size() != 2) {
        err << "usage: zorbatel_sheet FOLDER\n";
        return 2;
    }
    const auto files = zorbatel::sheet::writeAllSheets(args.at(1));
    for (const QString &file : files.written)
        out << file << '\n';
    for (const QString &file : files.failed)
        err << "could not write " << file << '\n';
    return files.failed.isEmpty() ? 0 : 1;
}
