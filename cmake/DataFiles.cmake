# What ships beside the library: share/plinth/assets, share/plinth/fonts and share/plinth/generated, which the
# generators in content/ write.
find_file(FONT_REGULAR NanumBarunGothic.ttf PATHS /usr/share/fonts/truetype/nanum REQUIRED)
find_file(FONT_BOLD NanumBarunGothicBold.ttf PATHS /usr/share/fonts/truetype/nanum REQUIRED)
find_file(FONT_ICONS MaterialIcons-Regular.ttf
    PATHS /usr/share/fonts/truetype/material-design-icons-iconfont REQUIRED)

file(COPY ${FONT_REGULAR} ${FONT_BOLD} ${FONT_ICONS} DESTINATION ${PLINTH_DATA_DIR}/fonts FOLLOW_SYMLINK_CHAIN)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${PLINTH_DATA_DIR}/assets SYMBOLIC)

install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets ${PLINTH_DATA_DIR}/fonts ${PLINTH_DATA_DIR}/generated DESTINATION share/plinth)
