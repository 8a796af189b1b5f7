/*
 * Gives each JSON-borne record a list of its fields, so one generic reader and one writer can
 * handle them all without per-type code. A specialization of `Keys` hands a callback the spelled
 * name and the field itself, one after another, and what the callback does with the pair decides
 * whether the record is read or written. The macros below generate the specializations and are
 * undefined again at the end. A field added to a record travels only once it is listed here, and
 * renaming a listed field also renames its key.
 */
#pragma once

#include "data/records/BaseResponse.h"
#include "data/records/Danji.h"
#include "data/records/DanjiHoInfoData.h"
#include "data/records/DanjiHoModelData.h"
#include "data/records/Inquiries.h"
#include "data/records/PartnerAgents.h"
#include "engine/assets/Json.h"

// The fields of each record that travel as JSON, for RecordJson.cpp alone. A field's key is its name.

namespace plinth::inline data {

/// `Keys<Record>::Visit(record, visit)` calls `visit(key, field)` for each of them, in order.
template <class Record>
struct Keys;

// `PLINTH_VISIT_KEY(lat)` becomes `visit("lat", record.lat);`. The names `visit` and `record` are
// the parameters of the surrounding `Visit`, so the two macros must agree on them.
#define PLINTH_VISIT_KEY(field) visit(#field, record.field);
// Leaves out the `template` line, so that it serves both a full specialization and the partial one
// for `BaseResponse`. `auto& record` binds to const and mutable records alike, which lets one list
// serve writing and reading. The paste macro applies `PLINTH_VISIT_KEY` to each remaining argument
// in turn; nlohmann's version accepts a limited number of them. The closing semicolon comes from
// the place of use.
#define PLINTH_KEYS(Record, ...)                                                                                       \
    struct Keys<Record> {                                                                                              \
        static void Visit(auto& record, auto&& visit) {                                                                \
            NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(PLINTH_VISIT_KEY, __VA_ARGS__))                                   \
        }                                                                                                              \
    }
// For a plain type: `PLINTH_RECORD(LatLng, lat, lng);` specializes `Keys<LatLng>` with a visit of
// `lat`, then one of `lng`. The first argument ends at the first comma, so a type with a bare
// comma in its template arguments cannot be passed.
#define PLINTH_RECORD(...)                                                                                             \
    template <>                                                                                                        \
    PLINTH_KEYS(__VA_ARGS__)

// Partial, so that one list covers the envelope of every payload type. `data` is visited as a
// single field; the keys inside a payload record come from that record's own specialization.
template <class T>
PLINTH_KEYS(BaseResponse<T>, success, code, data);

// The vectors are listed by component name like any record, so they are visited as `x`, `y` and
// `z`, not by index.
PLINTH_RECORD(Vec2, x, y);
PLINTH_RECORD(Vec3, x, y, z);

PLINTH_RECORD(LatLng, lat, lng);
PLINTH_RECORD(Area, m2, p);
PLINTH_RECORD(RoomTypeTitle, m2, p);
// The Korean identifiers become keys as they stand. JSON text is UTF-8, so the string literals
// made here must be compiled as UTF-8 for the keys to match.
PLINTH_RECORD(RoomTypeData, roomTypeId, name, roomTypeTitle, 공급면적, 전용면적, 세대수, 임대여부);
PLINTH_RECORD(DongData, areaBuildingId, name, 세대수, 층수);
PLINTH_RECORD(DanjiData, danjiName, danjiCenter, dongs, roomTypes, 서비스구분, hoModelVersion);
PLINTH_RECORD(DanjiDecalData, widthMeter, heightMeter, offsetWidthMeter, offsetHeightMeter);
PLINTH_RECORD(PlinthExistData, exist);

PLINTH_RECORD(DanjiDongMeta, bd_id, 동, 지면높이);
PLINTH_RECORD(DanjiRoomTypeMeta, 룸타입id);
PLINTH_RECORD(DanjiRoomTypeData, coordinatesBase64s, meta);
PLINTH_RECORD(DanjiRoofTopData, coordinatesBase64s);
PLINTH_RECORD(DanjiDongData, roomTypes, meta, roofTops);

PLINTH_RECORD(DanjiHoMeta, ho_id, 동, 호, 룸타입id, 향, 높이, 층갯수);
PLINTH_RECORD(DanjiHoExtraData, id, 공급유형);
PLINTH_RECORD(DanjiHoData, coordinatesBase64, coordinates, meta);
// Snake case and Pascal case stand side by side because each name is the key itself; unifying the
// style would change the JSON.
PLINTH_RECORD(DanjiHoTransformData, ho_id, bd_id, FloorIndex, Key, Scale, OffsetX, OffsetZ, Angle, FlipX, FlipZ);
PLINTH_RECORD(DanjiBuildingMeta, 동, 지면높이);
PLINTH_RECORD(DanjiBuildingData, hos, meta);
PLINTH_RECORD(DanjiDongHoData, building, transforms, hos);

PLINTH_RECORD(WindowPoint, Name, Window, Eye, IsLivingRoom);
// A nested type works as an argument because its qualified name holds no comma. `MeshData` needs
// its own list in the same way.
PLINTH_RECORD(DanjiHoModelData::FurnitureData, name, position, rotation, scale, type);
PLINTH_RECORD(DanjiHoModelData::MeshData, name, vertices, triangles, uv);
PLINTH_RECORD(DanjiHoModelData, DanjiId, RoomTypeId, Level, Furnitures, WallAndFloors, WindowPoints);

PLINTH_RECORD(DanjiAroundMeta, id, bd_id, 층, type, 건물용도);
PLINTH_RECORD(DanjiAroundBuildingsData, coordinatesBase64, meta);
PLINTH_RECORD(AroundDanjiData, areaDanjiId, areaDanjiName, buildingIds, underConstruction, 사용승인일, 세대수,
              danjiCenter);
PLINTH_RECORD(DanjiAroundData, buildings, danjis);

PLINTH_RECORD(DanjiFacilityMeta, direction, floor, ground, allowRooftopDecal, 도로폭, zOrder, noLabel);
// `coordinatesDimention` is the key in exactly this spelling, so correcting it in the record alone
// would leave the field at its default on reading.
PLINTH_RECORD(DanjiFacilityData, name, coordinatesDimention, coordinatesType, coordinatesBase64,
              boundaryCoordinatesBase64, holeCoordinatesBase64, roofTopCoordinatesBase64, meta);

// The body of `DanjiItemAPI::PostItemGoods`: ids 3 and 8 travel as `{"itemIds":[3,8]}`.
PLINTH_RECORD(DanjiItemIds, itemIds);
PLINTH_RECORD(ItemData, id, tranType, status, deposit, rent, areaDanjiId, areaBuildingId, roomId, areaHoId, buildingId,
              danjiRoomTypeId, danjiRoomTypeName, hoPolygonBase64, thumbnail, hasVr);
PLINTH_RECORD(ItemDetail, itemId, tranType, deposit, rent, status, buildingFloor, groupedItemFloor, moveinType,
              moveinMemo, moveinDate, depositStr, rentStr, description, mediationType, checkedAt);
PLINTH_RECORD(ItemAgent, agentId, agentTitle, agentName, agentTel, agentPhone, agentImage, agentIntro,
              agentHoDetailComment01, agentHoDetailComment02, agentHoImageUrl, agentDanjiComment, agentDanjiImageUrl,
              agentConsultingStatus);
PLINTH_RECORD(ItemDetailData, item, consultingAgents);

// Close to `ItemDetail` but not interchangeable with it: the amounts are keyed `itemDeposit` and
// `itemRent` here, `deposit` and `rent` there.
PLINTH_RECORD(ItemHistoryItem, itemId, tranType, itemDeposit, itemRent, tranCompleteDeposit, tranCompleteRent, status,
              buildingFloor, groupedItemFloor, moveinType, moveinMemo, moveinDate, depositStr, rentStr, description,
              mediationType, checkedAt);
PLINTH_RECORD(ItemHistory, item, agent);
PLINTH_RECORD(DanjiHoInfoData, dong, ho, areaDanjiId, areaDanjiName, 서비스구분, itemHistory);
PLINTH_RECORD(SellPrice, ho분양가, averageHo분양가, roomType분양가, pyeongPrice);
PLINTH_RECORD(DanjiHoDetailData, roomTypeId, name, 공급면적, 전용면적, roomTypeTitle, 방수, 욕실수, 현관구조, 분양가,
              방향, 유형, 거래가능시점, 세대수, 대지권비율);

PLINTH_RECORD(TranTypePrice, price, pyeongPrice);
// The key is `areahoId` here and `areaHoId` in the two records below; each is matched as spelled.
PLINTH_RECORD(DanjiHoPrice, areahoId, trade, charter);
PLINTH_RECORD(DanjiHoPublicPrice, areaHoId, year, price);
PLINTH_RECORD(DanjiHoPresalePrice, areaHoId, price, hoPrice, roomTypePrice);
PLINTH_RECORD(DanjiHoPriceData, hestaraPrice);
PLINTH_RECORD(DanjiHoPublicPriceData, publicPrices);
PLINTH_RECORD(DanjiHoPresalePriceData, presalePrices);

PLINTH_RECORD(DanjiPartnerAgent, userId, name, consulting_status, direct_consulting_status, profile_image_url,
              ho_image_url, danji_image_url, agent_comment_01, agent_comment_02, intro_comment, danji_comment,
              ho_detail_comment_01, ho_detail_comment_02, office_name, office_represent_name, office_represent_phone,
              office_agent_regid, office_address);
// The id is keyed `user_id` here but `userId` in `DanjiPartnerAgent`, so the two lists cannot be
// merged.
PLINTH_RECORD(PartnersAgent, user_id, name, danji_comment, danji_image_url, title, tel, phone, phone_hash, intro,
              partner_type, consulting_status, direct_consulting_status, ho_detail_comment_01, ho_detail_comment_02,
              ho_image_url, cert_image_url);
// Read as the whole reply by `GetDanjiPartnersAgentsInfo`, without a `BaseResponse` around it.
PLINTH_RECORD(DanjiPartnersAgentsInfo, partners_agents);

PLINTH_RECORD(InqurieItemData, messaging_job, key, receivers, inqDevice, mobileType, uuid, adid, issuer, inqDomain);
// `DanjiAPIV2` also fills `name`, `code` and `message` itself when the text of a refusal cannot be
// read.
PLINTH_RECORD(InqurieData, name, code, message, inquiryId);
PLINTH_RECORD(CampaignPreConsultingRequestData, campaign_id, area_danji_id, domain, user_phone, device_type,
              marketing_source, marketing_approvement);
PLINTH_RECORD(CampaignPreConsultingResponseData, name, code, message, campaignOfferId);

#undef PLINTH_RECORD
#undef PLINTH_KEYS
#undef PLINTH_VISIT_KEY

}  // namespace plinth::inline data
