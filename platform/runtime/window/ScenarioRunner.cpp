#include "platform/runtime/window/ScenarioRunner.h"

#include <charconv>
#include <chrono>
#include <fstream>
#include <istream>
#include <iterator>
#include <ostream>
#include <thread>
#include <vector>

#include <sys/stat.h>

#include "platform/runtime/window/InQuotes.h"
#include "platform/runtime/base/ExportSignature.h"
#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/KeyCode.h"
#include "platform/runtime/window/Runtime.h"
#include "platform/runtime/window/Threads.h"
#include "platform/runtime/window/WindowSnapshot.h"

namespace kantova::runtime {

namespace {

struct Token {
  std::string text;
  bool quoted = false;
};

// One parsed line: the command (and, for "expect", what it checks) with its
// arguments.
struct Step {
  int line = 0;
  std::string command;
  std::vector<Token> args;
  std::string source;
};

class ParseError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};


std::vector<Token> tokenize(std::string_view line) {
  std::vector<Token> tokens;
  std::size_t i = 0;
  while (i < line.size()) {
    char c = line[i];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
      continue;
    }
    if (c == '#')
      break;
    Token token;
    if (c == '"') {
      token.quoted = true;
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char d = line[i++];
        if (d == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
          token.text += line[i++];
          continue;
        }
        if (d == '"') {
          closed = true;
          break;
        }
        token.text += d;
      }
      if (!closed)
        throw ParseError("falta cerrar las comillas");
      tokens.push_back(std::move(token));
      continue;
    }
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
      token.text += line[i++];
    tokens.push_back(std::move(token));
  }
  return tokens;
}

std::optional<int> number(const Token& token) {
  int value = 0;
  const auto* end = token.text.data() + token.text.size();
  auto [ptr, error] = std::from_chars(token.text.data(), end, value);
  if (error != std::errc() || ptr != end)
    return std::nullopt;
  return value;
}

int positive(const Token& token, const char* what) {
  auto value = number(token);
  if (!value || *value < 1)
    throw ParseError(std::string(what) + " debe ser un número desde 1: " + token.text);
  return *value;
}

void expectCount(const Step& step, std::size_t least, std::size_t most, const char* usage) {
  if (step.args.size() < least || step.args.size() > most)
    throw ParseError(std::string("se escribe: ") + usage);
}

// A file a script names (a file dialog's answer), relative to the scenario's
// folder unless it begins with "/".
std::string scenarioPath(const std::string& name, const ScenarioOptions& options) {
  if (name.empty() || name[0] == '/' || options.folder.empty())
    return name;
  return options.folder + "/" + name;
}

// A queue argument names a file of rows (relative to the scenario's folder);
// the export receives the file's text, one row a line, its line breaks made
// plain "\n".
std::string readQueueRows(const std::string& name, const ScenarioOptions& options) {
  // (<filesystem> is left out: its std::quoted would clash with inQuotes() here.)
  std::string path = name;
  if (!name.empty() && name[0] != '/' && !options.folder.empty())
    path = options.folder + "/" + name;
  std::ifstream file(path, std::ios::binary);
  if (!file)
    throw ParseError("no se puede leer el archivo de filas " + path);
  std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::string rows;
  for (char c : text) {
    if (c != '\r')
      rows += c;
  }
  return rows;
}

// A call gives at most as many arguments as the export's signature has; a
// queue argument is read from its file now, so a missing file fails the
// script before anything runs.
void validateCallArguments(Step& step, const ExportEntry& entry, const ScenarioOptions& options) {
  ExportArgs args;
  for (std::size_t i = 1; i < step.args.size(); ++i)
    args.push_back(step.args[i].text);
  std::string error;
  if (!completeExportArgs(entry, args, error))
    throw ParseError(error);
  const std::vector<ExportParameter> parameters = exportParameters(entry.signature());
  for (std::size_t i = 1; i < step.args.size(); ++i) {
    if (parameters[i - 1].kind == ExportParameter::Kind::Queue)
      step.args[i].text = readQueueRows(step.args[i].text, options);
  }
}

// Checks a line's shape, so that a script with a mistake fails before any of
// it runs.
void validate(Step& step, const ScenarioOptions& options) {
  const auto& c = step.command;
  if (c == "call") {
    expectCount(step, 1, std::string::npos, "call EXPORT [ARG ...]");
    const ExportEntry* entry = options.exports ? options.exports->find(step.args[0].text) : nullptr;
    if (!entry)
      throw ParseError("no existe el export " + step.args[0].text);
    validateCallArguments(step, *entry, options);
  } else if (c == "wait" || c == "choose") {
    expectCount(step, 0, c == "choose" ? 1 : 0, c == "wait" ? "wait" : "choose [LISTA]");
  } else if (c == "set") {
    expectCount(step, 2, 2, "set NOMBRE VALOR");
  } else if (c == "sql") {
    expectCount(step, 1, 1, "sql \"SENTENCIA\"");
  } else if (c == "popup") {
    expectCount(step, 1, 2, "popup \"TEXTO\" [MouseRight]");
    const int button = step.args.size() > 1 ? keys::parse(step.args[1].text) : keys::MouseLeft;
    if (button != keys::MouseLeft && button != keys::MouseRight)
      throw ParseError("popup elige con MouseLeft o MouseRight, no " + step.args[1].text);
  } else if (c == "file") {
    expectCount(step, 1, 1, "file \"RUTA\"");
    step.args[0].text = scenarioPath(step.args[0].text, options);
  } else if (c == "window" || c == "press" || c == "answer") {
    expectCount(step, 1, 1, (c + " \"TEXTO\"").c_str());
  } else if (c == "type") {
    expectCount(step, 2, 2, "type USO \"TEXTO\"");
  } else if (c == "drop") {
    expectCount(step, 3, 3, "drop USO \"ID\" \"TEXTO\"");
  } else if (c == "check") {
    expectCount(step, 2, 2, "check USO 0|1");
    if (step.args[1].text != "0" && step.args[1].text != "1")
      throw ParseError("check lleva 0 o 1, no " + step.args[1].text);
  } else if (c == "tab") {
    expectCount(step, 1, 1, "tab N | tab \"PESTAÑA\"");
    if (!step.args[0].quoted)
      positive(step.args[0], "la pestaña");
  } else if (c == "row") {
    expectCount(step, 1, 2, "row N [LISTA]");
    positive(step.args[0], "la fila");
  } else if (c == "heading") {
    expectCount(step, 1, 2, "heading N [LISTA]");
    positive(step.args[0], "la columna");
  } else if (c == "caret") {
    expectCount(step, 2, 2, "caret USO N");
    positive(step.args[1], "la posición");
} else if (c == "key") {
    expectCount(step, 1, 1, "key TECLA");
    if (keys::parse(step.args[0].text) == 0)
      throw ParseError("tecla desconocida: " + step.args[0].text);
  } else if (c == "until") {
    // Waits for what comes from outside the runtime's threads: the values
    // an expectation compares, checked again until they hold.
    if (step.args.empty() || (step.args[0].text != "global" && step.args[0].text != "field" &&
                              step.args[0].text != "value" && step.args[0].text != "rows" &&
                              step.args[0].text != "cell" && step.args[0].text != "file"))
      throw ParseError("until lleva global, field, value, rows, cell o file");
    step.command = "expect";
    validate(step, options);
    step.command = "until " + step.command.substr(7);
  } else if (c == "expect") {
    if (step.args.empty())
      throw ParseError("expect lleva message, global, field, value, rows, cell, window, closed o file");
    std::string what = step.args[0].text;
    step.command = "expect " + what;
    step.args.erase(step.args.begin());
    if (what == "message" || what == "window")
      expectCount(step, 1, 1, ("expect " + what + " \"TEXTO\"").c_str());
    else if (what == "global" || what == "field" || what == "value")
      expectCount(step, 2, 2, ("expect " + what + " NOMBRE VALOR").c_str());
    else if (what == "rows") {
      expectCount(step, 1, 2, "expect rows N [LISTA]");
      if (!number(step.args[0]) || *number(step.args[0]) < 0)
        throw ParseError("la cantidad de filas debe ser un número: " + step.args[0].text);
    } else if (what == "cell") {
      expectCount(step, 3, 4, "expect cell FILA COLUMNA \"TEXTO\" [LISTA]");
      positive(step.args[0], "la fila");
      positive(step.args[1], "la columna");
    } else if (what == "closed") {
      expectCount(step, 0, 0, "expect closed");
    } else if (what == "file") {
      expectCount(step, 1, 1, "expect file \"RUTA\"");
      step.args[0].text = scenarioPath(step.args[0].text, options);
    } else
      throw ParseError("no se puede esperar " + inQuotes(what));
  } else {
    throw ParseError("acción desconocida " + inQuotes(c));
  }
}

std::vector<Step> parse(std::istream& script, const ScenarioOptions& options) {
  std::vector<Step> steps;
  std::string text;
  int line = 0;
  while (std::getline(script, text)) {
    ++line;
    // Editors on some systems start a UTF-8 file with a byte-order mark; it
    // is no part of the first action.
    if (line == 1 && text.starts_with("\xEF\xBB\xBF"))
      text.erase(0, 3);
    try {
      auto tokens = tokenize(text);
      if (tokens.empty())
        continue;
      if (tokens[0].quoted)
        throw ParseError("la línea debe empezar con una acción");
      Step step{line, tokens[0].text, {tokens.begin() + 1, tokens.end()}, text};
      validate(step, options);
      steps.push_back(std::move(step));
    } catch (const ParseError& error) {
      throw ParseError("línea " + std::to_string(line) + ": " + error.what());
    }
  }
  // A read that failed is not the end of the scenario.
  if (script.bad())
    throw ParseError("no se pudo leer el escenario después de la línea " + std::to_string(line));
  return steps;
}

bool sameValue(const std::string& seen, const std::string& expected) {
  return Value(seen) == Value(expected);
}

class Player {
public:
  Player(std::ostream& out, const ScenarioOptions& options)
      : out_(out), options_(options), user_(options.timeouts, &out) {}

  void run(const Step& step) {
    const auto& c = step.command;
    const auto& a = step.args;
    if (c == "call")
      return call(step);
    if (c == "wait") {
      out_ << "> esperar el retorno\n";
      return user_.waitReturn();
    }
    if (c == "set")
      return set(a[0].text, a[1].text);
    if (c == "sql")
      return sql(a[0].text);
    if (c == "window")
      return void(user_.waitWindow(a[0].text));
    if (c == "type")
      return user_.type(a[0].text, a[1].text);
    if (c == "press")
      return user_.press(a[0].text);
    if (c == "check")
      return user_.check(a[0].text, a[1].text == "1");
    if (c == "drop")
      return user_.drop(a[0].text, a[1].text, a[2].text);
    if (c == "tab")
      return a[0].quoted ? user_.tab(a[0].text) : user_.tab(*number(a[0]));
    if (c == "row")
      return user_.row(*number(a[0]), a.size() > 1 ? a[1].text : std::string());
    if (c == "heading")
      return user_.header(*number(a[0]), a.size() > 1 ? a[1].text : std::string());
    if (c == "choose")
      return user_.choose(a.empty() ? std::string() : a[0].text);
    if (c == "key")
      return user_.key(a[0].text);
    if (c == "caret")
      return user_.caret(a[0].text, *number(a[1]));
    if (c == "answer")
      return user_.answer(a[0].text);
    if (c == "file")
      return user_.queueFile(a[0].text);
    if (c == "popup")
      return user_.queuePopup(a[0].text, a.size() > 1 ? keys::parse(a[1].text) : keys::MouseLeft);
    if (c.starts_with("until "))
      return until(step);
    return expect(step);
  }

  /// What is left undone when the script ends: a message box or a miss on a
  /// window's thread. Empty when all is well.
  std::string leftover() {
    if (user_.messageShowing())
      return "quedó un mensaje sin responder: " + inQuotes(user_.message().text);
    auto errors = user_.errors();
    if (!errors.empty())
      return errors.front();
    return {};
  }

private:
  void call(const Step& step) {
    const auto* entry = options_.exports->find(step.args[0].text);
    ExportArgs args;
    for (std::size_t i = 1; i < step.args.size(); ++i)
      args.push_back(step.args[i].text);
    // The script was checked: the arguments fit the signature.
    std::string error;
    completeExportArgs(*entry, args, error);
    out_ << "> llamar " << entry->name << "\n";
    auto function = entry->function;
    user_.call([function, args] { function(args); });
  }

  void set(const std::string& name, const std::string& value) {
    if (!options_.setGlobal)
      throw ScriptError("este programa no permite fijar globales");
    out_ << "> fijar " << name << " = " << inQuotes(value) << "\n";
    bool done = false;
    std::string error;
    user_.runOnHost([&] { done = options_.setGlobal(name, value, error); });
    if (!done)
      throw ScriptError("no se pudo fijar " + name + ": " + error);
  }

  void sql(const std::string& statement) {
    if (!options_.runSql)
      throw ScriptError("este programa no tiene base de datos para sql");
    out_ << "> sql " << inQuotes(statement) << "\n";
    bool done = false;
    std::string error;
    user_.runOnHost([&] { done = options_.runSql(statement, error); });
    if (!done)
      throw ScriptError("falló la sentencia: " + error);
  }

  std::optional<std::string> field(const std::string& name) {
    if (!options_.getField)
      throw ScriptError("este programa no permite leer campos");
    std::optional<std::string> value;
    auto window = Runtime::currentWindow();
    auto task = [&] { value = options_.getField(name); };
    if (!window) {
      user_.runOnHost(task);
      return value;
    }
    if (!Threads::runOn(window->thread, task, options_.timeouts.settle))
      throw ScriptError("el hilo " + std::to_string(window->thread) + " no atendió la lectura");
    return value;
  }

  std::optional<std::string> global(const std::string& name) {
    if (!options_.getGlobal)
      throw ScriptError("este programa no permite leer globales");
    std::optional<std::string> value;
    user_.runOnHost([&] { value = options_.getGlobal(name); });
    return value;
  }

  // An expectation checked again until it holds or the bound for what is
  // expected to happen runs out: a reading from a device or a timer reaches
  // its window when it comes, which no settling of the runtime's threads can
  // wait for.
  void until(const Step& step) {
    Step expected = step;
    expected.command = "expect " + step.command.substr(6);
    const auto bound = std::chrono::steady_clock::now() + options_.timeouts.window;
    for (;;) {
      try {
        return expect(expected);
      } catch (const ScriptError&) {
        if (std::chrono::steady_clock::now() > bound)
          throw;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }

  void expect(const Step& step) {
    const auto& c = step.command;
    const auto& a = step.args;
    std::string seen;
    std::string wanted;
    bool held = true;
    if (c == "expect message") {
      user_.expectMessage(a[0].text);
    } else if (c == "expect window") {
      auto window = user_.current();
      seen = window.caption;
      wanted = a[0].text;
      held = window.caption == wanted;
    } else if (c == "expect closed") {
      user_.waitClosed();
    } else if (c == "expect file") {
      struct stat info {};
      if (::stat(a[0].text.c_str(), &info) != 0)
        throw ScriptError("no existe el archivo " + inQuotes(a[0].text));
    } else if (c == "expect global" || c == "expect field") {
      auto value = c == "expect global" ? global(a[0].text) : field(a[0].text);
      if (!value)
        throw ScriptError("no existe " + a[0].text);
      seen = *value;
      wanted = a[1].text;
      held = sameValue(seen, wanted);
    } else if (c == "expect value") {
      seen = user_.value(a[0].text);
      wanted = a[1].text;
      held = sameValue(seen, wanted);
    } else if (c == "expect rows") {
      seen = std::to_string(user_.rows(a.size() > 1 ? a[1].text : std::string()));
      wanted = a[0].text;
      held = seen == wanted;
    } else if (c == "expect cell") {
      seen = user_.cell(*number(a[0]), *number(a[1]), a.size() > 3 ? a[3].text : std::string());
      wanted = a[2].text;
      held = seen == wanted;
    }
    if (!held)
      throw ScriptError("se esperaba " + inQuotes(wanted) + " y se ve " + inQuotes(seen));
    out_ << "ok " << c.substr(7);
    for (const auto& arg : a)
      out_ << " " << (arg.quoted ? inQuotes(arg.text) : arg.text);
    out_ << "\n";
  }

  std::ostream& out_;
  const ScenarioOptions& options_;
  ScriptedUser user_;
};

}  // namespace

int runScenario(std::istream& script, std::ostream& out, const ScenarioOptions& options) {
  std::vector<Step> steps;
  try {
    steps = parse(script, options);
  } catch (const ParseError& error) {
    out << "FALLO " << error.what() << "\n";
    return 1;
  }
  int failedLine = 0;
  std::string failure;
  {
    Player player(out, options);
    for (const auto& step : steps) {
      try {
        if (options.beforeStep)
          options.beforeStep();
        player.run(step);
      } catch (const std::exception& error) {
        failedLine = step.line;
        failure = std::string(step.command) + ": " + error.what();
        break;
      }
    }
    if (failedLine == 0) {
      failure = player.leftover();
      if (!failure.empty())
        failedLine = steps.empty() ? 0 : steps.back().line;
    }
    // The player's scripted user closes whatever is still open here.
  }
  if (failedLine != 0 || !failure.empty()) {
    out << "FALLO línea " << failedLine << ": " << failure << "\n";
    return 1;
  }
  out << "escenario cumplido\n";
  return 0;
}

int runScenario(const std::string& path, std::ostream& out, const ScenarioOptions& options) {
  // A folder opens as a stream that reads nothing, and a pipe would block.
  struct stat status {};
  if (::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
    out << "FALLO el escenario " << path << " no es un archivo\n";
    return 2;
  }
  std::ifstream file(path);
  if (!file) {
    out << "FALLO no se puede leer el escenario " << path << "\n";
    return 2;
  }
  if (!options.folder.empty())
    return runScenario(file, out, options);
  ScenarioOptions inFolder = options;
  const std::size_t slash = path.rfind('/');
  inFolder.folder = slash == std::string::npos ? std::string() : path.substr(0, slash);
  return runScenario(file, out, inFolder);
}

}  // namespace kantova::runtime
