/*
 * Edits one content file from the command line by running methods of its components. Parse turns
 * the words into a Request with a list of targets, and RunContentTool starts a Runtime in edit
 * mode around Run. Run makes a Step for each target in the order given, which finds or attaches
 * the component, sets the fields and makes the calls. The steps share one open ContentFile, so a
 * later one sees what an earlier one did. Failures travel as exceptions to RunContentTool, which
 * turns them into the exit code.
 */
#include "engine/app/content_tool.h"

#include <array>
#include <filesystem>
#include <optional>
#include <vector>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/content/catalogue.h"
#include "engine/content/content_file.h"
#include "engine/content/project_settings.h"
#include "engine/content/resources.h"
#include "engine/reflect/json_reader.h"
#include "engine/scene/runtime.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kUsage =
    "usage: uptown-tool FILE [--content DIR] --on OBJECT-PATH COMPONENT [--set FIELD=VALUE]... "
    "--call METHOD[=ARGUMENT]... [--out FILE]\n"
    "Runs the component's methods on a content file, and saves it only when every step succeeded.\n";

// Indexed by the number of the log level, so the order must follow that of the levels; at() throws
// for a level beyond the third.
constexpr std::array<std::string_view, 3> kLevelMarks = {"", "warning: ", "error: "};

/// What is done to one component.
struct Target {
    std::string ObjectPath;
    std::string Component;
    std::vector<std::pair<std::string, std::string>> Fields;
    std::vector<std::string> Calls;
};

struct Request {
    std::string File;
    std::string ContentFolder;
    std::string Out;
    std::vector<Target> Targets;
};

/// A wrong command line; its text is shown above the usage.
struct BadArguments : Error {
    using Error::Error;
};

// Cuts at the first equals sign, so a value may hold more of them: "Text=a=b" gives "Text" and
// "a=b". Without a sign the value is empty if needsValue is false; a text that begins with the
// sign is refused in either case.
std::pair<std::string, std::string> SplitAssignment(const std::string& text, bool needsValue) {
    const auto equals = text.find('=');
    if (equals == 0 || (needsValue && equals == text.npos)) throw BadArguments("\"{}\" is no NAME=VALUE", text);
    if (equals == text.npos) return {text, ""};
    return {text.substr(0, equals), text.substr(equals + 1)};
}

Request Parse(std::span<const std::string> arguments) {
    Request request;
    size_t at = 0;
    const auto next = [&](std::string_view option) -> const std::string& {
        if (at + 1 >= arguments.size()) throw BadArguments("{} needs a value", option);
        return arguments[++at];
    };
    const auto current = [&]() -> Target& {
        if (request.Targets.empty()) throw BadArguments("{} comes after --on", arguments[at]);
        return request.Targets.back();
    };
    for (; at < arguments.size(); ++at) {
        const std::string& argument = arguments[at];
        if (argument == "--on") {
            const std::string& path = next(argument);
            request.Targets.push_back({path, next(argument), {}, {}});
        } else if (argument == "--set") {
            Target& target = current();
            target.Fields.push_back(SplitAssignment(next(argument), true));
        } else if (argument == "--call") {
            Target& target = current();
            next(argument);
            target.Calls.push_back(arguments[at]);
            // Further words are more calls until one begins with two dashes, so "--call Clear
            // Build=3 --out x" makes two calls. A file name placed here would be taken for a call
            // as well.
            while (at + 1 < arguments.size() && !arguments[at + 1].starts_with("--"))
                target.Calls.push_back(arguments[++at]);
        } else if (argument == "--out") {
            request.Out = next(argument);
        } else if (argument == "--content") {
            request.ContentFolder = next(argument);
        } else if (argument.starts_with("-")) {
            throw BadArguments("unknown option {}", argument);
        } else if (request.File.empty()) {
            request.File = argument;
        } else {
            throw BadArguments("one file at a time, not also {}", argument);
        }
    }
    if (request.File.empty()) throw BadArguments("no file given");
    if (request.Targets.empty()) throw BadArguments("nothing to do: give --on");
    for (const Target& target : request.Targets) {
        if (target.Calls.empty() && target.Fields.empty()) throw BadArguments("nothing to do on {}", target.ObjectPath);
    }
    return request;
}

/// The nearest folder above the file that holds the project's settings.
std::string ContentFolderOf(const std::string& file) {
    const std::string settings = std::string(ProjectSettings::kPath) + std::string(kAssetExtension);
    // Made absolute first, as a bare file name has no parent to climb from. The root is its own
    // parent, so without the break below the loop would not end there.
    for (fs::path folder = fs::absolute(file).parent_path(); !folder.empty(); folder = folder.parent_path()) {
        if (fs::exists(folder / settings)) return folder.string();
        if (folder == folder.root_path()) break;
    }
    throw Error("{} lies in no content folder", file);
}

// Takes the full or the short name, and the first fit in the order of TypeInfo::All() wins. The
// Step constructor relies on the IsA test for its static_cast.
const TypeInfo& ComponentType(std::string_view name) {
    const TypeInfo& component = TypeOf<Component>();
    for (const TypeInfo* type : TypeInfo::All()) {
        if ((type->Name() == name || type->ShortName() == name) && type->IsA(component)) return *type;
    }
    throw Error("no component is called {}", name);
}

// "true" becomes a truth value, "12" a number and "door" a text, while an empty text gives the
// empty argument.
Argument ArgumentOf(const std::string& text) {
    if (text.empty()) return {};
    if (text == "true" || text == "false") return Argument(text == "true");
    if (const auto number = ParseNumber(text)) return Argument(*number);
    return Argument(text);
}

/// One component of the file, and whether the run gave it.
class Step {
public:
    Step(const ContentFile& file, const Target& target) : file_(file), target_(target) {
        const Ref<Object> host = file.Find(target.ObjectPath);
        if (!host) throw Error("{} has no object {}", file.File(), target.ObjectPath);
        type_ = &ComponentType(target.Component);
        for (const auto& owned : host->OwnedComponents()) {
            if (owned->Type().IsA(*type_)) {
                component_ = *owned;
                break;
            }
        }
        if (!component_) {
            std::unique_ptr<Tracked> made = type_->CreateTracked();
            if (!made) throw Error("{} cannot be made", type_->Name());
            component_ = host->Add(std::unique_ptr<Component>(static_cast<Component*>(made.release())));
            isAttached_ = true;
            Log::Info("{}: {} attached for this run", target.ObjectPath, type_->ShortName());
        }
        // The component may be of a type derived from the named one, and its own fields and
        // methods are to be found as well.
        type_ = &component_->Type();
    }

    // Fields come before calls whatever their order on the command line, so the methods find their
    // settings in place.
    void Run() {
        for (const auto& [name, value] : target_.Fields) SetField(name, value);
        for (const std::string& call : target_.Calls) Call(call);
    }

    /// Takes away a component that only this run gave, so that it is not saved.
    void Detach() {
        if (isAttached_ && component_) component_->DestroyNow();
    }

private:
    void SetField(const std::string& name, const std::string& value) {
        const FieldInfo* field = type_->FindField(name);
        if (!field) throw Error("{} has no field {}", type_->ShortName(), name);
        nlohmann::json json;
        try {
            // Reads 5 as a number and [1,2] as a list; hello is no JSON and becomes a text in the
            // handler below. A text of digits therefore needs its own quotes, as in "5".
            json = ParseJson(value);
        } catch (const Error&) {
            // A bare word is a text, as the shell hands it over.
            json = value;
        }
        JsonReader reader(json, {.ReadReference = [&](const nlohmann::json& node) -> Tracked& { return Find(node); }});
        try {
            // The cast to void* gives the start of the whole object, from which the field is
            // located, even where Component is not its first base.
            reader.Read(json, field->Shape(), field->In(dynamic_cast<void*>(component_.Get())));
        } catch (const Error& failure) {
            throw Error("{}.{} cannot be {}: {}", type_->ShortName(), name, value, failure.what());
        }
        Log::Info("{}.{} = {}", type_->ShortName(), name, value);
    }

    /// "OBJECT-PATH" in the file, "OBJECT-PATH:COMPONENT" on it, or a resource path.
    Tracked& Find(const nlohmann::json& node) const {
        if (!node.is_string()) throw Error("a reference is a path, not {}", Excerpt(node));
        const std::string& path = node.get_ref<const std::string&>();
        // The last colon counts, and without one substr gives the whole path. An object is tried
        // before a resource, and so wins when both have the path.
        const auto colon = path.rfind(':');
        if (const Ref<Object> object = file_.Find(path.substr(0, colon))) {
            if (colon == path.npos) return *object;
            const TypeInfo& wanted = ComponentType(path.substr(colon + 1));
            for (const auto& owned : object->OwnedComponents()) {
                if (owned->Type().IsA(wanted)) return *owned;
            }
            throw Error("{} has no {}", object->Path(), wanted.ShortName());
        }
        if (const Ref<Entity> resource = Resources::Find<Entity>(path)) return *resource;
        throw Error("nothing is called {}", path);
    }

    void Call(const std::string& call) {
        const auto [name, text] = SplitAssignment(call, false);
        const MethodInfo* method = type_->FindMethod(name);
        if (!method) throw Error("{} has no operation {}", type_->ShortName(), name);
        const Argument argument = ArgumentOf(text);
        // Only a method without a parameter can be called with nothing.
        const bool takesNone = method->Accepts(Argument());
        // The sign itself is looked for, since "Build=" and "Build" both give an empty text.
        if (takesNone && call.find('=') != call.npos) {
            throw Error("{}.{} takes no argument", type_->ShortName(), name);
        }
        if (!method->Accepts(argument)) throw Error("{}.{} does not take \"{}\"", type_->ShortName(), name, text);
        // Methods may report trouble in the log without throwing, so a risen error count also
        // fails the step and keeps the file from being written.
        const int errorsBefore = Log::ErrorCount();
        Log::Info("{}.{}", type_->ShortName(), call);
        method->Call(*component_, argument);
        if (Log::ErrorCount() > errorsBefore) throw Error("{}.{} logged an error", type_->ShortName(), name);
    }

    // Both are owned outside, by Run and its request, and must outlive the step.
    const ContentFile& file_;
    const Target& target_;
    const TypeInfo* type_ = nullptr;
    Ref<Component> component_;
    bool isAttached_ = false;
};

/// Runs every step and writes the changes; throws at the first fault, before anything is written.
void Run(const Request& request) {
    const ContentFile file(request.File);
    std::vector<Step> steps;
    // Each step runs before the next is made, so a later target can use a component that an
    // earlier one attached.
    for (const Target& target : request.Targets) steps.emplace_back(file, target).Run();
    // Only after all steps have run, as later ones may refer to attached components, and before
    // Changes(), which would otherwise take them in.
    for (Step& step : steps) step.Detach();

    std::vector<ContentFile::Write> changes = file.Changes();
    if (!request.Out.empty()) {
        // With --out the file itself stays untouched and its whole text goes to the new place,
        // changed or not. Changes to other places are still written.
        std::erase_if(changes, [&](const ContentFile::Write& change) { return change.first == request.File; });
        changes.emplace_back(request.Out, file.Text());
    }
    for (const auto& [place, bytes] : changes) {
        WriteFile(place, bytes);
        Log::Info("wrote {}", place);
    }
    if (changes.empty()) Log::Info("nothing changed");
}

}  // namespace

int RunContentTool(std::span<const std::string> arguments) {
    Request request;
    try {
        request = Parse(arguments);
        // Inside the first try, so a file that lies in no content folder also counts as a bad
        // argument and exits with 2.
        if (request.ContentFolder.empty()) request.ContentFolder = ContentFolderOf(request.File);
    } catch (const Error& failure) {
        fmt::print(stderr, "uptown-tool: {}\n{}", failure.what(), kUsage);
        return 2;
    }

    int exitCode = 0;
    {
        // Outlives the runtime, so the lines that the runtime logs while closing are still caught
        // and then printed with the rest.
        LogCapture log;
        try {
            const Runtime runtime({.EditMode = true, .ContentFolder = request.ContentFolder});
            Run(request);
        } catch (const std::exception& failure) {
            Log::Error("{}", failure.what());
            exitCode = 1;
        }
        for (const auto& [level, line] : log.TakeAll())
            fmt::print("{}{}\n", kLevelMarks.at(static_cast<size_t>(level)), line);
    }
    if (exitCode != 0) fmt::print(stderr, "uptown-tool: failed, and {} is left as it was\n", request.File);
    return exitCode;
}

}  // namespace engine
