// Writes the running scene, node by node, for tests and tools.
#include "scene_dump.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "app/program_state.hpp"
#include "engine/director.hpp"
#include "engine/menu.hpp"
#include "engine/particles.hpp"
#include "engine/sprite.hpp"
#include "engine/texture.hpp"
#include "json.hpp"

namespace desktop {
namespace {

// Turns the running scene into one JSON document. dumpScene writes the screen's name, the visible
// size and the program state, then has dumpTree walk the nodes from the scene down, calling
// dumpNode for each and appending the results to one shared string. The list is flat: a node's
// place in the tree shows in its depth field, not in nesting. The scene comes in as an argument,
// and currentScene picks the one to pass while a fade is running.
struct KindName {
    eng::NodeKind kind;
    const char* name;
};
constexpr KindName kKindNames[] = {
    {eng::NodeKind::Node, "node"},         {eng::NodeKind::Sprite, "sprite"},
    {eng::NodeKind::Layer, "layer"},       {eng::NodeKind::Scene, "scene"},
    {eng::NodeKind::Menu, "menu"},         {eng::NodeKind::MenuItem, "menuItem"},
    {eng::NodeKind::Particles, "particles"}, {eng::NodeKind::Transition, "transition"},
};

const char* kindName(eng::NodeKind kind) {
    for (const KindName& entry : kKindNames)
        if (entry.kind == kind) return entry.name;
    return "node";
}

// __cxa_demangle allocates its result with malloc, hence std::free as the deleter. If it fails,
// the raw type name is used. "game::HelloWorld" has its last "::" at index 4, so the text from
// index 6 is returned: "HelloWorld".
std::string demangledLastName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     &std::free);
    std::string name = status == 0 && full ? full.get() : type.name();
    const auto colons = name.rfind("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

std::string box(const eng::Rect& r) {
    using json::number;
    return json::array({number(r.minX()), number(r.minY()), number(r.maxX()), number(r.maxY())});
}

// A menu item shows the file of its normal image, whatever state it is in; nodes of other types,
// and items without that image, give a JSON null.
std::string imageOf(const eng::Node& node) {
    if (auto* sprite = dynamic_cast<const eng::Sprite*>(&node)) return json::quote(sprite->imageFile());
    if (auto* item = dynamic_cast<const eng::ImageMenuItem*>(&node); item && item->normalImage())
        return json::quote(item->normalImage()->imageFile());
    return std::string(json::null);
}

// Children with a negative z draw behind their parent, so they are written before it: for children
// at z -1, 0 and 5 the order is -1, the node, 0, 5. The first loop stops at the first z of 0 or
// more, so it relies on the children being sorted by z.
void dumpTree(const eng::Node& node, int depth, std::string& out) {
    const auto& children = node.getChildren();
    std::size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) dumpTree(*children[i], depth + 1, out);
    // The string starts as "[", so a length above 1 means a node is already there and needs a
    // comma after it.
    if (out.size() > 1) out += ",\n";
    out += dumpNode(node, depth);
    for (; i < children.size(); ++i) dumpTree(*children[i], depth + 1, out);
}

}  // namespace

eng::Scene* currentScene() {
    eng::Scene* running = eng::Director::instance().runningScene();
    // With no running scene the cast yields null too, and null is returned.
    if (auto* fade = dynamic_cast<eng::FadeTransition*>(running)) return fade->incoming();
    return running;
}

std::string screenClassName(const eng::Scene* scene) {
    if (!scene) return "";
    for (const eng::Node* child : scene->getChildren())
        if (dynamic_cast<const eng::Layer*>(child)) return demangledLastName(typeid(*child));
    return "Scene";
}

std::string dumpNode(const eng::Node& node, int depth) {
    using json::number;
    const auto* particles = dynamic_cast<const eng::ParticleSystem*>(&node);
    const auto* item = dynamic_cast<const eng::MenuItem*>(&node);
    const eng::Size content = node.getContentSize();
    // The content rectangle starts at the node's own origin and goes through its full chain of
    // transforms. Like "box", it is written as two corners, minimum then maximum, not as origin
    // and size.
    const eng::Rect worldBox = node.nodeToWorldTransform().applyToRect({0, 0, content.width, content.height});
    json::Object fields;
    // Each node gets the same set of fields; those that don't apply to its type hold null instead
    // of being left out, so readers can count on the keys.
    fields.add("kind", json::quote(kindName(node.kind())))
        .add("depth", number(depth))
        .add("image", imageOf(node))
        .add("plist", particles ? json::quote(particles->plistFile()) : std::string(json::null))
        .add("x", number(node.getPositionX()))
        .add("y", number(node.getPositionY()))
        .add("scaleX", number(node.getScaleX()))
        .add("scaleY", number(node.getScaleY()))
        .add("rotation", number(node.getRotation()))
        .add("opacity", number(node.getOpacity()))
        .add("visible", json::boolean(node.isVisible()))
        .add("z", number(node.getLocalZOrder()))
        .add("tag", number(node.getTag()))
        .add("enabled", item ? json::boolean(item->isEnabled()) : std::string(json::null))
        .add("box", box(node.getBoundingBox()))
        .add("worldBox", box(worldBox))
        .add("actions", number(static_cast<double>(node.getNumberOfRunningActions())))
        .add("particles", particles ? number(static_cast<double>(particles->liveParticleCount()))
                                    : std::string(json::null));
    return fields.str();
}

// A null scene still gives a complete document, with "" as the scene name and an empty node list.
std::string dumpScene(const eng::Scene* scene) {
    const eng::Size visible = eng::Director::instance().visibleSize();
    json::Object document;
    document.add("scene", json::quote(screenClassName(scene)));
    document.add("visibleSize",
                 json::Object().add("width", json::number(visible.width)).add("height", json::number(visible.height))
                     .str());
    for (const game::ProgramValue& global : game::kProgramState)
        document.add(global.name, json::number(*global.value));
    std::string nodes = "[";
    if (scene) dumpTree(*scene, 0, nodes);
    nodes += "]";
    document.add("nodes", nodes);
    return document.str() + "\n";
}

}  // namespace desktop
