# Which folder of src/ may include which: one row a folder, "folder: the folders it may
# include". A folder always includes its own files, and a subfolder belongs to its folder unless
# it has a row of its own (board/jigsaw is part of board). A row names only earlier rows or
# groups, so the table has no cycle; the layer test checks every include of src/ against it,
# and that no files include each other round in a circle (cmake/CheckLayers.cmake).
#
# A group stands for the rows it lists: "engine" is every interface of the engine layer, which
# the game sees; the desktop backends (platform/sdl), the browser's (platform/web) and the frame
# loop (platform/frame) are seen only by app.
set(JIGSAW_LAYER_GROUPS
  "engine: platform/base platform/files platform/system platform/scene platform/render platform/audio platform/ui"
)
# Files that are one piece of code split for reading, and so may use each other: the scene
# graph's core, whose objects, components, behaviours and engine hold and call one another as
# one whole. The circle check takes each such set as one file.
set(JIGSAW_LAYER_WHOLES
  "platform/scene: object component transform scene_object scene behaviour routine engine"
)
set(JIGSAW_LAYER_TABLE
  "platform/base:"
  "platform/files: platform/base"
  "platform/system: platform/base"
  "platform/scene: platform/base platform/files platform/system"
  "platform/render: platform/base platform/files platform/scene"
  "platform/audio: platform/base platform/files platform/scene"
  "platform/ui: platform/base platform/scene platform/render"
  "platform/frame: engine"
  "platform/sdl: engine platform/frame"
  "platform/web: engine platform/frame platform/sdl"
  "art:"
  "progress: engine"
  "localisation: engine progress"
  "host: engine progress localisation"
  "shell: engine host"
  "catalogue: engine host"
  "board: engine progress"
  "flow: engine progress localisation host shell catalogue board"
  "scenes/kit: engine localisation host flow"
  "scenes/shared: engine art progress localisation host shell catalogue board"
  "scenes/loading: engine host shell board scenes/kit scenes/shared"
  "scenes/pages: engine localisation scenes/kit scenes/shared"
  "scenes/home_work: engine progress localisation host shell catalogue board flow scenes/kit scenes/shared"
  "scenes: engine progress shell catalogue board flow scenes/home_work scenes/loading scenes/pages"
  "app: engine platform/frame platform/sdl platform/web progress host scenes"
)
