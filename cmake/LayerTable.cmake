# Which folder of src/ may include which: one row a folder, "folder: the folders it may
# include". A folder always includes its own files, and a subfolder belongs to its folder unless
# it has a row of its own (board/jigsaw is part of board; platform/sdl is a layer by itself).
# A row names only folders of earlier rows, so the table has no cycle; the layer test checks
# every include of src/ against it (cmake/CheckLayers.cmake).
#
# The board reaches the controller only through board/board_host.h, which the controller
# implements, or by operation name; only app sees the desktop backends.
set(JIGSAW_LAYER_TABLE
  "platform:"
  "platform/sdl: platform"
  "art: platform"
  "progress: platform"
  "localisation: platform progress"
  "host: platform progress localisation"
  "shell: platform host"
  "catalogue: platform host"
  "board: platform progress host shell"
  "flow: platform progress localisation host shell catalogue board"
  "scenes: platform art progress localisation host shell catalogue board flow"
  "app: platform platform/sdl art progress localisation host shell catalogue board flow scenes"
)
