# Settings fixed when the game is built. Links and share texts may be changed
# freely; the save password and salt decide which save files a build can read,
# so change them only for a build that starts with fresh saves.

set(VELLORIN_BUNDLE_IDENTIFIER "com.vellorin.courier" CACHE STRING "Package identifier of the app")
set(VELLORIN_GAME_STORE_SHORT_URL "https://vellorin.example/get" CACHE STRING "Short link to the game's store page")
# Empty: the game asks no service for cross-promotion adverts (--crosspromo-url can still name one).
set(VELLORIN_SERVER_CROSSPROMO_AD_URL "" CACHE STRING
    "Cross-promotion service base address (HTTPS, path ends in /ads/), or empty for none")
set(VELLORIN_DEVELOPER_HOMEPAGE_URL "https://vellorin.example/" CACHE STRING "The maker's home page")
set(VELLORIN_DEVELOPER_FACEBOOK_URL "https://www.facebook.com/vellorin" CACHE STRING "The maker's Facebook page")
set(VELLORIN_DEVELOPER_TWITTER_URL "https://twitter.com/vellorin" CACHE STRING "The maker's Twitter page")
set(VELLORIN_DEVELOPER_INSTAGRAM_URL "https://www.instagram.com/vellorin" CACHE STRING "The maker's Instagram page")
set(VELLORIN_DEVELOPER_TWITTER_HANDLE "@vellorin" CACHE STRING "The maker's handle, appended to share texts")
set(VELLORIN_DEVELOPER_PRIVACY_POLICY_URL "https://vellorin.example/privacy" CACHE STRING "Privacy policy page")
set(VELLORIN_DEVELOPER_STORE_URL "market://search?q=pub:Vellorin" CACHE STRING "Store search for the maker's apps")

set(VELLORIN_SAVE_PASSWORD
    "8.-UBF-5/-Mx3tDZlqn*xLKn*vxIwwRW_HzNrJ5t/^(A,@J<>8Y*L#U4oL.>wi,|u[5m+0vtHFtK[X2@=fL:,T]jaZsI,0|@K~<m<VH6!H(UBnM:DvmmT?a)(~MA~Rf~"
    CACHE STRING "Save file password: 128 printable ASCII characters")
set(VELLORIN_SAVE_SALT "5a65f594dd360f2bb43422da1dc571" CACHE STRING "Save file salt: 15 bytes as 30 hex digits")

set(VELLORIN_AD_PLACEMENT_ID "104512" CACHE STRING "Advert placement identifier: six decimal digits")
set(VELLORIN_AD_APP_LICENSE "5f0c8e2a9b7d4c61a3e8f1b2d6c9a047" CACHE STRING
    "Advert network licence of the app: 32 hexadecimal digits")
set(VELLORIN_AD_CRAB_KEY "7d3a9c1e5b8f2046" CACHE STRING "Advert network key of the app: 16 hexadecimal digits")

if(NOT VELLORIN_SERVER_CROSSPROMO_AD_URL STREQUAL "" AND NOT VELLORIN_SERVER_CROSSPROMO_AD_URL MATCHES "^https://[^/]+/(.*/)?ads/$")
  message(FATAL_ERROR "VELLORIN_SERVER_CROSSPROMO_AD_URL must be empty or an https URL whose path ends in /ads/")
endif()
if(NOT VELLORIN_AD_PLACEMENT_ID MATCHES "^[0-9][0-9][0-9][0-9][0-9][0-9]$")
  message(FATAL_ERROR "VELLORIN_AD_PLACEMENT_ID must be six decimal digits")
endif()
if(NOT VELLORIN_AD_APP_LICENSE MATCHES "^[0-9A-Fa-f]+$" OR NOT VELLORIN_AD_CRAB_KEY MATCHES "^[0-9A-Fa-f]+$")
  message(FATAL_ERROR "VELLORIN_AD_APP_LICENSE and VELLORIN_AD_CRAB_KEY must be hexadecimal digits")
endif()
string(LENGTH "${VELLORIN_AD_APP_LICENSE}" _license_length)
string(LENGTH "${VELLORIN_AD_CRAB_KEY}" _key_length)
if(NOT _license_length EQUAL 32 OR NOT _key_length EQUAL 16)
  message(FATAL_ERROR "VELLORIN_AD_APP_LICENSE must be 32 and VELLORIN_AD_CRAB_KEY 16 hexadecimal digits")
endif()

string(LENGTH "${VELLORIN_SAVE_PASSWORD}" _password_length)
if(NOT _password_length EQUAL 128 OR NOT "${VELLORIN_SAVE_PASSWORD}" MATCHES "^[ -~]+$")
  # The value itself is never echoed.
  message(FATAL_ERROR "VELLORIN_SAVE_PASSWORD must be exactly 128 printable ASCII characters")
endif()
if(NOT VELLORIN_SAVE_SALT MATCHES "^[0-9A-Fa-f]+$")
  message(FATAL_ERROR "VELLORIN_SAVE_SALT must be 30 hexadecimal digits")
endif()
string(LENGTH "${VELLORIN_SAVE_SALT}" _salt_length)
if(NOT _salt_length EQUAL 30)
  message(FATAL_ERROR "VELLORIN_SAVE_SALT must be 30 hexadecimal digits")
endif()

# Secrets go into the header as byte lists so no character needs escaping.
string(HEX "${VELLORIN_SAVE_PASSWORD}" _password_hex)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," VELLORIN_SAVE_PASSWORD_BYTES "${_password_hex}")
string(TOLOWER "${VELLORIN_SAVE_SALT}" _salt_lower)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," VELLORIN_SAVE_SALT_BYTES "${_salt_lower}")

set(VELLORIN_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
configure_file(${CMAKE_SOURCE_DIR}/cmake/BuildSettings.h.in ${VELLORIN_GENERATED_DIR}/BuildSettings.h @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/cmake/SaveSecrets.h.in ${VELLORIN_GENERATED_DIR}/SaveSecrets.h @ONLY)
file(CHMOD ${VELLORIN_GENERATED_DIR}/SaveSecrets.h PERMISSIONS OWNER_READ OWNER_WRITE)
