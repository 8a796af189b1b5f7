#pragma once

#include "data/records/Danji.h"
#include "data/records/DanjiHoInfoData.h"
#include "data/records/DanjiHoModelData.h"
#include "data/records/PartnerAgents.h"
#include "data/rest/BaseAPI.h"
#include "framework/lifecycle/PlinthStage.h"

namespace plinth::inline data {

/// The endpoints that describe a complex. Records arrive as they were sent: call their `Prepare`.
class DanjiAPI : public BaseAPI {
public:
    static constexpr int FullMaskWidth = 4096;

    explicit DanjiAPI(const PlinthStage& stage) : BaseAPI(stage.API) {}

    Task<bool> GetPlinthExists(std::string danjiId) const;
    ReplyTask<DanjiData> GetDanji(std::string danjiId, bool timeCheck = false) const;
    ReplyTask<std::vector<DanjiDongData>> GetDanjiDong(std::string danjiId, bool timeCheck = false) const;
    ReplyTask<DanjiDongHoData> GetDanjiDongHo(std::string danjiId, BuildingId buildingId) const;
    /// A blank `version` or `domain` is left out.
    ReplyTask<DanjiAroundData> GetAround(std::string danjiId, std::string version, std::string domain, int distance,
                                         bool timeCheck = false) const;

    ReplyTask<DanjiDecalData> GetDecal(std::string danjiId, bool timeCheck = false) const;
    /// The complex's own mask at half its size: one channel, no mipmaps.
    Task<std::shared_ptr<Texture>> GetDecalMask(std::string danjiId, bool timeCheck = false) const;
    /// The mask that also covers the surroundings: one channel, with mipmaps. Null when the complex has none.
    Task<std::shared_ptr<Texture>> GetEnvironmentDecalMask(std::string danjiId, int width,
                                                           bool timeCheck = false) const;

    // These three give an empty envelope when the complex has no such data.
    ReplyTask<std::vector<DanjiFacilityData>> Get2DFeature(std::string danjiId, bool timeCheck = false) const;
    ReplyTask<std::vector<DanjiFacilityData>> Get3DFeature(std::string danjiId, bool timeCheck = false) const;
    ReplyTask<std::vector<DanjiHoModelData>> GetDanjiHoModel(std::string danjiId, int roomTypeId, int hoId,
                                                             bool timeCheck = false) const;

    ReplyTask<DanjiHoDetailData> GetHoDetailInfo(std::string hoId) const;
    ReplyTask<DanjiHoInfoData> GetHoInfo(std::string hoId, std::string tranType) const;
    ReplyTask<DanjiPartnerAgent> GetPartnerAgent(std::string agentId) const;
    Task<DanjiPartnersAgentsInfo> GetDanjiPartnersAgentsInfo(std::string danjiId, std::string agentSeed) const;

    /// Reports a defect in a complex's data. It goes on by itself; a failure is logged.
    void PostDanjiError(std::string_view danjiId, std::string_view buildingId, std::string_view message) const;
};

}  // namespace plinth::inline data
