#pragma once

namespace leafund {

// The identity of a picture server that speaks TLS: signed by itself for 127.0.0.1 and so vouched
// for by nobody. The key guards nothing; it was made for this file.
inline constexpr char unvouchedKey[] = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQg1SNVo2PdP9USTk5j
+no0PU1fETxCQp+TFxObUcOF4RWhRANCAARlmc2ZhFWYQGa7MpCtphAmayNYDwTi
mke2GqOwVBUpTdhL+NPgA196joL1hC0sxmlNEOO9tlwBNvSh3sOh2gyf
-----END PRIVATE KEY-----
)";

inline constexpr char unvouchedCertificate[] = R"(-----BEGIN CERTIFICATE-----
MIIBfjCCASWgAwIBAgIUBTAIi4P9nmyQun2XkRCOwTBy8/YwCgYIKoZIzj0EAwIw
FDESMBAGA1UEAwwJMTI3LjAuMC4xMCAXDTI2MTEyMTAwNTYwM1oYDzIxMjYxMDI4
MDA1NjAzWjAUMRIwEAYDVQQDDAkxMjcuMC4wLjEwWTATBgcqhkjOPQIBBggqhkjO
PQMBBwNCAARlmc2ZhFWYQGa7MpCtphAmayNYDwTimke2GqOwVBUpTdhL+NPgA196
joL1hC0sxmlNEOO9tlwBNvSh3sOh2gyfo1MwUTAdBgNVHQ4EFgQUW/zhZ1S2Jfjv
K1VC1YlS3i8jHMAwHwYDVR0jBBgwFoAUW/zhZ1S2JfjvK1VC1YlS3i8jHMAwDwYD
VR0TAQH/BAUwAwEB/zAKBggqhkjOPQQDAgNHADBEAiAxVLFkY9pZFsp+Ngj/UPgR
3mMy9sVmHd8rjpXVULH50QIgcJHIMzmcBy0pax6G//hMy24YcQh9elBLcVbHU5AE
TMI=
-----END CERTIFICATE-----
)";

}  // namespace leafund
