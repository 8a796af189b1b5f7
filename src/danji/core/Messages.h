#pragma once

#include "danji/core/DanjiCameraState.h"
#include "engine/scene/Ref.h"
#include "framework/messaging/Dispatcher.h"

#include <string>

namespace plinth::inline data {
struct DanjiBuildingData;
struct DanjiDongData;
}  // namespace plinth::inline data

namespace plinth::danji {

class DanjiHoRenderer;

// From the camera

/// A change of view starts: the view being left, and the next.
struct MessageChangeCameraBeginState : AMessage<DanjiCameraState, DanjiCameraState> {};
/// A change of view has finished: the previous view, and the present.
struct MessageChangeCameraState : AMessage<DanjiCameraState, DanjiCameraState> {};
struct MessageChangeCameraInputState : AMessage<DongViewInputState> {};
struct MessageChangeMultiTouchInputState : AMessage<MultiTouchInputState> {};
/// Whether the camera is now close to the land.
struct MessageDanjiCameraLandHitChanged : AMessage<bool> {};
/// Comes every frame until the launch building or unit has been selected.
struct MessageIntroDongHoViewEnd : AMessage<> {};
/// The camera is passing into the selected unit.
struct MessagePrepareDongViewToWindowView : AMessage<> {};
/// The camera has passed out of this unit.
struct MessagePrepareWindowViewToDongView : AMessage<Ref<DanjiHoRenderer>> {};

// From the scene controller

struct MessageDanjiLoadFinished : AMessage<> {};
struct MessageDanjiDongSelected : AMessage<DanjiDongData, DanjiBuildingData> {};
struct MessageDanjiDongUnselected : AMessage<> {};
/// Also sent, with an empty handle, when the selection is cleared.
struct MessageDanjiHoSelected : AMessage<Ref<DanjiHoRenderer>> {};
struct MessageDanjiHoUnselected : AMessage<> {};
struct MessageDanjiWindowPointFocused : AMessage<> {};
struct MessageDanjiWindowPointUnfocused : AMessage<> {};
/// Whether the complex has an agent for inquiries.
struct MessageChangeInquirableState : AMessage<bool> {};
/// The unit of a snapshot request is framed.
struct MessageReadySnapshot : AMessage<> {};

// From others

/// The intro's white cover is opaque.
struct MessageDanjiIntroFadeInCompleted : AMessage<> {};
/// Whether an interior is shown, and whether its roof is.
struct MessageDanjiHoModelInteriorActiveWithRoof : AMessage<bool, bool> {};
/// The short-video page asks for an inquiry.
struct MessageInquiryInWebView : AMessage<> {};
/// The snapshot mode asks for a unit to be framed: building number and unit number.
struct MessageRequestSnapshot : AMessage<std::string, std::string> {};

}  // namespace plinth::danji
