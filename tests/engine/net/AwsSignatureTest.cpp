/*
 * Signs one fixed request at a fixed time and compares the resulting headers, in order, with a
 * known signature.
 */
#include "engine/net/AwsSignature.h"

#include <gmock/gmock.h>

namespace plinth {

using namespace testing;

// The expected signature is libcurl's for the same request.
TEST(AwsSignature, AgreesWithAnotherSigner) {
    const HttpRequest request{.method = "POST",
                              .url = "http://127.0.0.1:38721/v1/e",
                              .headers = {{"Content-Type", "application/json"}},
                              .body = "{}"};
    const AwsSigning signing{"eu-1", "mobiletargeting", "AK", "SK", "ST", std::chrono::seconds(6)};

    // The clock offset of six seconds is added to this time before signing. On its own it is
    // 04:05:00 UTC, and the date header must read 040506Z. The signature covers that date and the
    // session token.
    EXPECT_THAT(AwsSignatureHeaders(request, signing, 981173100),
                ElementsAre(Pair("X-Amz-Date", "20010203T040506Z"), Pair("X-Amz-Security-Token", "ST"),
                            Pair("Authorization",
                                 "AWS4-HMAC-SHA256 Credential=AK/20010203/eu-1/mobiletargeting/aws4_request, "
                                 "SignedHeaders=content-type;host;x-amz-date;x-amz-security-token, "
                                 "Signature=7e1948597379b9017c231cb04ec093a4ec8c38c505783a2ed9de4ee3d6e91910")));
}

}  // namespace plinth
