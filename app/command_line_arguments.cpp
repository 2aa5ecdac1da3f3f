#include "command_line_arguments.h"

#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QString>
#include <cerrno>
#include <cstdlib>
#include <string>
#include <mutex>
#include <vector>

#include "command_line_summary.h"
#include "documents/card_file.h"

namespace hl::app {

namespace {

// QGuiApplication's and QApplication's own options (either - or --).
constexpr const char* kWindowOptionsWithValue[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry",
    "qwindowicon", "qwindowtitle",    "session",       "style",   "stylesheet",
    "display",  "geometry",           "title",         "name",    "visual"};
constexpr const char* kWindowFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// The option's name without its dashes; empty when not an option.
QString optionName(const QString& argument) {
    if (argument.startsWith(u"--")) return argument.mid(2);
    if (argument.startsWith(u'-')) return argument.mid(1);
    return {};
}

template <std::size_t N>
bool among(const QString& name, const char* const (&names)[N]) {
    for (const char* known : names)
        if (name == QLatin1String(known)) return true;
    return false;
}

// The -platform given on the command line, else the environment's.
QString platformName(const QStringList& arguments) {
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i)
        if (optionName(arguments[i]) == u"platform") return arguments[i + 1];
    return qEnvironmentVariable("QT_QPA_PLATFORM");
}

bool hasDisplayOption(const QStringList& arguments) {
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i)
        if (optionName(arguments[i]) == u"display") return true;
    return false;
}

bool waylandSocketExists() {
    const QString display = qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0"));
    if (display.startsWith(u'/')) return QFileInfo::exists(display);
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(runtime + u'/' + display);
}

// Whether the window system named (or the default one) has a display to
// open. A platform that needs none (offscreen, vnc, eglfs...) is let go.
bool displayAvailable(const QStringList& arguments) {
    const QString platform = platformName(arguments).section(u':', 0, 0).trimmed();
    const bool x11 = !qEnvironmentVariable("DISPLAY").isEmpty() || hasDisplayOption(arguments);
    if (platform.isEmpty()) return x11 || !qEnvironmentVariable("WAYLAND_DISPLAY").isEmpty();
    if (platform.contains(u';')) return true;  // a list of fall-backs: Qt tries each
    if (platform == u"xcb") return x11;
    if (platform.startsWith(u"wayland")) return waylandSocketExists();
    return true;
}

// While a WindowSystemStart is held: the messages of the start, kept.
std::mutex g_startMutex;
std::vector<std::pair<QtMsgType, QString>> g_startMessages;

void heldMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtFatalMsg) {
        const std::lock_guard lock(g_startMutex);
        g_startMessages.emplace_back(type, message);
        return;
    }
    // The first thing Qt said is the cause ("could not connect to display");
    // the fatal text that follows speaks of reinstalling.
    QString cause = message;
    {
        const std::lock_guard lock(g_startMutex);
        if (!g_startMessages.empty()) cause = g_startMessages.front().second;
    }
    cause = cause.section(u'\n', 0, 0).trimmed();
    const QByteArray line =
        "hourleaf: no display to show the window on (" + cause.toLocal8Bit() + ")\n";
    std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stderr);
    std::_Exit(1);
}

}  // namespace

QStringList nativeArguments(int argc, char** argv) {
    QStringList arguments;
    arguments.reserve(argc);
    for (int i = 0; i < argc; ++i) arguments << docs::pathFromNative(QByteArray(argv[i]));
    return arguments;
}

std::string startCardPath(const QString& argument) {
    QString path = argument;
    if (!path.startsWith(u'/')) {
        std::string folder(4096, '\0');
        while (!::getcwd(folder.data(), folder.size())) {
            if (errno != ERANGE) return docs::nativePath(argument).toStdString();
            folder.resize(folder.size() * 2);
        }
        folder.resize(std::char_traits<char>::length(folder.c_str()));
        path = docs::pathFromNative(QByteArray::fromStdString(folder)) + u'/' + path;
    }
    // A string operation only, so a kept byte stays.
    return docs::nativePath(QDir::cleanPath(path)).toStdString();
}

QStringList withoutWindowSystemOptions(const QStringList& arguments) {
    QStringList kept;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == u"--") {  // the rest are files
            kept << arguments.mid(i);
            break;
        }
        const QString name = i == 0 ? QString() : optionName(argument);
        if (among(name, kWindowOptionsWithValue) && i + 1 < arguments.size()) {
            ++i;  // and its value
            continue;
        }
        // -style=fusion and the like: the value in the same argument.
        if (among(name, kWindowFlags) || name.startsWith(u"qmljsdebugger=") ||
            (name.contains(u'=') && among(name.section(u'=', 0, 0), kWindowOptionsWithValue)))
            continue;
        kept << argument;
    }
    return kept;
}

std::optional<int> refuseWindowRun(const QCommandLineParser& parser, bool parsed,
                                   const QStringList& arguments, std::FILE* err) {
    if (!parsed) return usageError(err, parser.errorText());
    if (parser.positionalArguments().size() > 1)
        return usageError(err, QStringLiteral("one file at a time opens in the window"));
    return refuseWithoutDisplay(arguments, err);
}

std::optional<int> refuseWithoutDisplay(const QStringList& arguments, std::FILE* err) {
    if (displayAvailable(arguments)) return std::nullopt;
    std::fputs(
        "hourleaf: no display to show the window on (set DISPLAY or WAYLAND_DISPLAY); "
        "--summary and --csv need none\n",
        err);
    return 1;
}

WindowSystemStart::WindowSystemStart() : m_held(true) {
    m_previous = qInstallMessageHandler(heldMessage);
}

WindowSystemStart::~WindowSystemStart() { release(); }

void WindowSystemStart::release() {
    if (!m_held) return;
    m_held = false;
    qInstallMessageHandler(m_previous);
    std::vector<std::pair<QtMsgType, QString>> messages;
    {
        const std::lock_guard lock(g_startMutex);
        messages.swap(g_startMessages);
    }
    // Told now, as they would have been.
    for (const auto& [type, text] : messages) {
        const QMessageLogContext context;
        if (m_previous)
            m_previous(type, context, text);
        else
            qt_message_output(type, context, text);
    }
}

}  // namespace hl::app
