// UICanvasAddResource: picking a type's record and showing its notice.
#include "interface/ui_canvas_add_resource.hpp"

#include <string>

#include "interface/ui_add_resource.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace hexisle {

// Builds one "+N" notice from the template for a resource type. The record search comes first, so
// an unknown type or an empty template returns null with nothing created. The copy is then filled,
// activated and given its end time.
UIAddResource* UICanvasAddResource::CreateAddResourceUI(ResourceType type, std::int32_t count) {
    const AddResource* record = nullptr;
    for (const AddResource& entry : addResourceContent)
        if (entry.Type == type)
            record = &entry;
    if (!record || templateAddResource.IsEmpty())
        return nullptr;
    GameObject& shown = world().Instantiate(templateAddResource, &transform());
    UIAddResource* notice = shown.GetComponent<UIAddResource>();
    if (notice) {
        if (Image* icon = notice->IconImg.get())
            icon->SetSprite(record->Icon);
        if (Text* label = notice->TextCount.get())
            label->SetText(std::string(kPlusPrefix) + std::to_string(count));
    }
    shown.SetActive(true);
    // Scheduled even when the copy has no UIAddResource. The returned pointer must not be kept
    // beyond this delay.
    world().Destroy(shown, kNoticeSeconds);
    return notice;
}

}  // namespace hexisle
