/*
 * Imitates the Java side of a phone with one class that answers by member name, whatever object it
 * is asked on. Calls that only lead to another object return the same one, while those that carry
 * data keep it in `contents`, where later calls find it by position. Effects such as events,
 * vibrations and store links end up in the public lists of AndroidStandIn. Unknown names throw, so
 * that a new call by the game is noticed at once.
 */
#include "host/standins/AndroidStandIn.h"

#include <algorithm>

#include "engine/Log.h"

namespace host {

namespace {

using BrevantTools::AndroidObject;

// Its value matters little, as the game gets it both as FLAG_SYSTEM and in a package's `flags`;
// the two need only agree.
constexpr int kSystemFlag = 1;

/// Every class and object of the stand-in: no two members that the game uses share a name, so one kind serves.
class Anything : public AndroidObject, public std::enable_shared_from_this<Anything> {
public:
    /// `contents` is what the object was made from, such as a pair's two texts.
    Anything(AndroidStandIn& phone, Arguments contents) : phone(phone), contents(std::move(contents)) {}

private:
    static const Arguments& ContentsOf(const Value& object) {
        // The handle must not be null. An object of another class makes the cast throw.
        return dynamic_cast<const Anything&>(*std::get<Handle>(object)).contents;
    }
    static const std::string& Text(const Value& value) { return std::get<std::string>(value); }

    Value Invoke(std::string_view method, const Arguments& arguments) override {
        if (method == "create" || method == "parse") return phone.New(method, arguments);
        if (method == "setPackage" || method == "put") {
            // Appending fixes the positions: an intent made from an action and an address holds
            // its package third, which is where OpenStore reads it.
            contents.insert(contents.end(), arguments.begin(), arguments.end());
            return shared_from_this();
        }
        for (const char* service :
             {"getPackageManager", "getInstalledPackages", "getApplicationContext", "getResources"})
            if (method == service) return shared_from_this();
        // The list of packages is the object itself until this call, which builds the real
        // handles.
        if (method == "toArray") return Packages();
        // Android's own answer for a resource that does not exist.
        if (method == "getIdentifier") return 0;

        // These calls carry their data from the second argument on; the first is ignored. A
        // missing argument throws.
        if (method == "initAppStatistics")
            phone.analyticsApp = Text(arguments.at(1));
        else if (method == "sendEvent")
            RecordEvent(Text(arguments.at(1)), arguments.at(2));
        else if (method == "vibrate")
            RecordVibration(arguments.at(1));
        else if (method == "cancelVibrate")
            RecordVibration(0);
        else if (method == "startActivity")
            OpenStore(ContentsOf(arguments.at(0)));
        else
            throw engine::Error("no such Android method: {}", method);
        return {};
    }

    Value Field(std::string_view name) override {
        if (name == "currentActivity" || name == "applicationInfo") return shared_from_this();
        // The positions are those in which Packages fills an entry: name first, flags second.
        if (name == "packageName") return contents.at(0);
        if (name == "flags") return contents.at(1);
        if (name == "FLAG_SYSTEM") return kSystemFlag;
        if (name == "ACTION_VIEW") return "android.intent.action.VIEW";
        throw engine::Error("no such Android field: {}", name);
    }

    std::vector<Handle> Packages() const {
        std::vector<Handle> list;
        list.reserve(phone.packages.size());
        for (const auto& package : phone.packages)
            list.push_back(phone.New("PackageInfo", {package.name, package.isSystem ? kSystemFlag : 0}));
        return list;
    }

    void RecordEvent(std::string event, const Value& pair) {
        // A null pair leaves the bare name. Event "start" with the pair "level" and "3" becomes
        // "start/level/3".
        if (std::get<Handle>(pair))
            for (const Value& half : ContentsOf(pair)) event += "/" + Text(half);
        phone.analytics.push_back(std::move(event));
    }

    void RecordVibration(const Value& duration) {
        // A pattern of 0, 50, 100 adds three entries and a plain 40 adds one, so entries do not
        // map one to one to calls.
        if (const auto* pattern = std::get_if<std::vector<int>>(&duration))
            phone.vibrations.insert(phone.vibrations.end(), pattern->begin(), pattern->end());
        else
            phone.vibrations.push_back(std::get<int>(duration));
    }

    /// An intent holds its action, its address and the app that is to open it.
    void OpenStore(const Arguments& intent) {
        // The address is an object made by "parse", so its text is the first of that object's own
        // contents.
        const AndroidStandIn::StoreLink link{Text(ContentsOf(intent.at(1)).at(0)), Text(intent.at(2))};
        // Android too throws when no app can take an intent. Nothing is recorded in that case.
        if (std::ranges::count(phone.packages, link.storeApp, &AndroidStandIn::Package::name) == 0)
            throw engine::Error("{} is not installed", link.storeApp);
        engine::Log("A phone would open {}", link.address);
        phone.storeLinks.push_back(link);
    }

    AndroidStandIn& phone;
    Arguments contents;
};

}  // namespace

AndroidObject::Handle AndroidStandIn::New(std::string_view, const AndroidObject::Arguments& arguments) {
    // The class name is ignored, since the arguments alone tell objects apart.
    return std::make_shared<Anything>(*this, arguments);
}

}  // namespace host
