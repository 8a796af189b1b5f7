/*
 * Plain records for partner agents as the JSON reader fills them. A single profile arrives inside
 * a `BaseResponse`, while `DanjiPartnersAgentsInfo` is read as the whole reply. The two agent
 * types share no base, so a field added to one does not appear in the other.
 */
#pragma once

#include <string>
#include <vector>

namespace plinth::inline data {

/// The profile of a partner agent.
struct DanjiPartnerAgent {
    int userId = 0;
    std::string name;
    std::string consulting_status;
    std::string direct_consulting_status;
    // A list, unlike the other image fields, which hold one text each.
    std::vector<std::string> profile_image_url;
    std::string ho_image_url;
    std::string danji_image_url;
    std::string agent_comment_01;
    std::string agent_comment_02;
    std::string intro_comment;
    std::string danji_comment;
    std::string ho_detail_comment_01;
    std::string ho_detail_comment_02;
    std::string office_name;
    std::string office_represent_name;
    std::string office_represent_phone;
    std::string office_agent_regid;
    std::string office_address;
};

/// A partner agent in a complex's list.
struct PartnersAgent {
    int user_id = 0;
    std::string name;
    std::string danji_comment;
    std::string danji_image_url;
    std::string title;
    std::string tel;
    std::string phone;
    std::string phone_hash;
    std::string intro;
    std::string partner_type;
    std::string consulting_status;
    std::string direct_consulting_status;
    std::string ho_detail_comment_01;
    std::string ho_detail_comment_02;
    std::string ho_image_url;
    std::string cert_image_url;
};

/// The partner agents of a complex.
struct DanjiPartnersAgentsInfo {
    // Stays empty when the reply has null or nothing here.
    std::vector<PartnersAgent> partners_agents;
};

}  // namespace plinth::inline data
