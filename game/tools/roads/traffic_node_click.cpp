/*
 * Edits the NodeLinks of a chosen source node, one link at a time. The two flags decide whether
 * CreateLink and DeleteLink act, and ClearSources resets the whole choice after a link is made.
 */
#include "game/tools/roads/traffic_node_click.h"

#include "engine/reflect/description.h"

namespace game {

ENGINE_TYPE(TrafficNodeClick);

void TrafficNodeClick::Describe(Description<TrafficNodeClick>& type) {
    type.Field("sourceNode", &TrafficNodeClick::sourceNode)
        .Field("linkedNode", &TrafficNodeClick::linkedNode)
        .Field("sourceNodeIsSet", &TrafficNodeClick::sourceNodeIsSet)
        .Field("linkedNodeIsSet", &TrafficNodeClick::linkedNodeIsSet)
        .Field("newLink", &TrafficNodeClick::newLink)
        .Method("CreateLink", &TrafficNodeClick::CreateLink)
        .Method("ClearSources", &TrafficNodeClick::ClearSources)
        .Method("DeleteLink", &TrafficNodeClick::DeleteLink);
}

void TrafficNodeClick::CreateLink() {
    // The flags are tested, not the references, so a flag may be set only together with its node.
    if (!sourceNodeIsSet || !linkedNodeIsSet) return;
    // Just the target is overwritten; whatever else was set in newLink goes into the stored copy.
    newLink.Link = linkedNode;
    sourceNode->NodeLinks.push_back(newLink);
    Log::Info("New link added in: {} to: {}", sourceNode->Host().Name(), linkedNode->Host().Name());
    // Comes last, since the lines above still need both nodes.
    ClearSources();
}

void TrafficNodeClick::ClearSources() {
    sourceNode = {};
    linkedNode = {};
    sourceNodeIsSet = false;
    linkedNodeIsSet = false;
    newLink = {};
}

void TrafficNodeClick::DeleteLink() {
    if (!sourceNodeIsSet) return;
    if (sourceNode->NodeLinks.empty()) {
        Log::Info("{} don't have links.", sourceNode->Host().Name());
        return;
    }
    // Removes the link at the back of the list, the one added most recently by CreateLink if
    // nothing else changed the list.
    sourceNode->NodeLinks.pop_back();
    Log::Info("Last link in: {}was been deleted.", sourceNode->Host().Name());
}

}  // namespace game
