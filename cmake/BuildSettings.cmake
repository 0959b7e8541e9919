# Service identifiers and page addresses, compiled into one generated header.
# The defaults are harmless placeholders; a release build sets real values with -D.
set(ER_BANNER_AD_UNIT "test-banner-unit" CACHE STRING "Banner ad unit identifier")
set(ER_INTERSTITIAL_AD_UNIT "test-interstitial-unit" CACHE STRING "Interstitial ad unit identifier")
set(ER_VIDEO_APP_ID "test-video-app" CACHE STRING "Rewarded video app identifier")
set(ER_VIDEO_ZONE_PRIMARY "test-zone-primary" CACHE STRING "Primary rewarded video zone")
set(ER_VIDEO_ZONE_SECONDARY "test-zone-secondary" CACHE STRING "Secondary rewarded video zone")
set(ER_PUSH_APP_ID "test-push-app" CACHE STRING "Push notification app identifier")
set(ER_PUSH_SENDER "000000000000" CACHE STRING "Push sender number")
set(ER_RATING_APP_ID "123456" CACHE STRING "Store app identifier for the rating prompt")
set(ER_WALKTHROUGH_URL "https://example.org/escape-room/walkthrough" CACHE STRING "Walkthrough video page")
set(ER_RATING_URL "https://example.org/store/escape-room" CACHE STRING "Store rating page")
set(ER_DEVELOPER_URL "https://example.org/store/developer" CACHE STRING "Developer page in the store")
set(ER_PRIVACY_URL "https://example.org/privacy" CACHE STRING "Privacy policy page")
set(ER_MORE_GAMES_URLS "https://example.org/store/game1;https://example.org/store/game2;https://example.org/store/game3;https://example.org/store/game4"
    CACHE STRING "Store pages of the four other games, separated by semicolons")

# The bundled font: Debian's DejaVu (fonts-dejavu-core).
find_file(ER_FONT_REGULAR DejaVuSans.ttf PATHS /usr/share/fonts/truetype/dejavu NO_DEFAULT_PATH
          NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_file(ER_FONT_BOLD DejaVuSans-Bold.ttf PATHS /usr/share/fonts/truetype/dejavu NO_DEFAULT_PATH
          NO_CMAKE_FIND_ROOT_PATH REQUIRED)

list(TRANSFORM ER_MORE_GAMES_URLS PREPEND "\"" OUTPUT_VARIABLE _er_more)
list(TRANSFORM _er_more APPEND "\"")
list(JOIN _er_more ", " ER_MORE_GAMES_INIT)
configure_file(${CMAKE_SOURCE_DIR}/cmake/build_settings.hpp.in
               ${CMAKE_BINARY_DIR}/generated/build_settings.hpp @ONLY)
