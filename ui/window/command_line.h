#pragma once

#include <QString>
#include <QStringList>

// What the command line asks of the program. It is read before any
// application object exists, so --help, --version and a mistake are
// answered on a terminal without a display and never open a window.
struct CommandLineRequest {
    enum class Action { Run, Help, Version, Error };
    Action action = Action::Run;
    QString text; // printed as is: usage, version line or one-line error
};

// arguments[0] is the program name, as in argv.
CommandLineRequest readCommandLine(const QStringList& arguments);

// The arguments of main() as text.
QStringList commandLineArguments(int argc, char** argv);

// Prints the text (help and version on standard output, an error on standard
// error) and returns the exit code: 0, or 2 for a mistake.
int answerCommandLine(const CommandLineRequest& request);
