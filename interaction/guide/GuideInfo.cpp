#include "interaction/guide/GuideInfo.h"

#include "foundation/ui/MyUGUI.h"
#include "interaction/guide/Guide.h"

void GuideInfo::Play() const {
    switch (guideType) {
        case GuideType::Shake:
            MyUGUI::PunchRotation(shakeTran.Get());
            break;
        case GuideType::Click:
            Guide::Instance()->CreateAt(clickTran.Get());
            break;
        case GuideType::Arrow:
            Guide::Instance()->CreateArrowAt(arrowTran.Get());
            break;
        case GuideType::Drag:
            Guide::Instance()->CreateAt(dragItemTran.Get(), dragTargetTran.Get());
            break;
        case GuideType::Null:
            break;
    }
}
