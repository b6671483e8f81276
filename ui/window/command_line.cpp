/*
 * Reads the program's arguments into a request to run, to print help, to print the version, or to
 * report an error, and prints that request's text with its exit code. readCommandLine builds the
 * message itself, so answerCommandLine only chooses the stream and the code.
 */
#include "command_line.h"

#include <cstdio>

#ifndef COFDM_VERSION
#error "COFDM_VERSION comes from the project version in CMake"
#endif

namespace {

// Shared by the usage, the error line and the version line.
const QString kProgram = QStringLiteral("cofdm-simulator");

QString usage() {
    return QStringLiteral(
               "Utilisation : %1 [option]\n"
               "Usage: %1 [option]\n"
               "\n"
               "Simulateur d'émetteur COFDM : huit porteuses 16-QAM sur un panneau d'instruments.\n"
               "COFDM transmitter simulator: eight 16-QAM carriers on an instrument panel.\n"
               "\n"
               "Sans option, le programme ouvre le panneau.\n"
               "Without an option, the program opens the panel.\n"
               "\n"
               "Options :\n"
               "  -h, --help     affiche cette aide / show this help\n"
               "  -v, --version  affiche la version / show the version\n")
        .arg(kProgram);
}

CommandLineRequest mistake(const QString& argument) {
    // A lone "-" counts as an unexpected argument, not an unknown option.
    const bool option = argument.startsWith(QLatin1Char('-')) && argument.size() > 1;
    const QString what = option ? QStringLiteral("option inconnue « %1 » (unknown option)")
                                : QStringLiteral("argument inattendu « %1 » (unexpected argument)");
    return {CommandLineRequest::Action::Error,
            QStringLiteral("%1 : %2 ; voir / see %1 --help\n").arg(kProgram, what.arg(argument))};
}

} // namespace

CommandLineRequest readCommandLine(const QStringList& arguments) {
    bool help = false;
    bool version = false;
    // Every argument is checked before help or version is answered, so a
    // mistake anywhere on the line is reported rather than hidden.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("-h") || argument == QLatin1String("--help"))
            help = true;
        else if (argument == QLatin1String("-v") || argument == QLatin1String("--version"))
            version = true;
        else
            return mistake(argument);
    }
    // Help wins when both help and version are asked for.
    if (help) return {CommandLineRequest::Action::Help, usage()};
    if (version)
        return {CommandLineRequest::Action::Version,
                QStringLiteral("%1 %2\n").arg(kProgram, QStringLiteral(COFDM_VERSION))};
    // Run with empty text.
    return {};
}

QStringList commandLineArguments(int argc, char** argv) {
    QStringList arguments;
    // Each argument is decoded with the local 8-bit encoding.
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

int answerCommandLine(const CommandLineRequest& request) {
    const bool error = request.action == CommandLineRequest::Action::Error;
    std::fputs(request.text.toUtf8().constData(), error ? stderr : stdout);
    // Help and version return 0, an error returns 2, and a Run request prints nothing and returns
    // 0.
    return error ? 2 : 0;
}
