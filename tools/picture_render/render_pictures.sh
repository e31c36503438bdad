#!/usr/bin/env bash
# Renders picture sources into 8-bit grey PNGs named after their formula ids.
#
#   render_pictures.sh TOOLS format FORMAT STYLE_DIR
#   render_pictures.sh TOOLS batch FORMAT STYLE_DIR WORK_DIR OUT_DIR SOURCE.tex...
#   render_pictures.sh TOOLS layers STYLE_DIR WORK_DIR OUT_DIR FIGURE.tex...
#
# TOOLS is a file setting latex, pdflatex, dvipng, gs and convert to the programs the build
# found. "format" dumps a LaTeX format (FORMAT.fmt) that already holds style.tex: loading it
# is much faster than reading the packages again.
#
# "batch" renders the sources of a batch (the families of one decade) that changed since its
# last run: WORK_DIR keeps a copy of every source as last rendered, and a change of the style,
# the tools or this script renders the whole batch again. The cost is in starting processes,
# not in pages, so all changed formulas share one latex and one dvipng run. Figures
# ("*_bild.tex") need TikZ, which dvipng cannot draw: they go through pdflatex and Ghostscript,
# each on a page cut to the size of its drawing. A picture too large for the picture box is
# typeset again at the resolution at which it fits, so that it keeps the ink and the edges of
# every other picture (shrinking the raster would darken it and ring around its lines). One
# ImageMagick run then treats every picture alike: grey, trimmed to its ink, a white margin.
#
# "layers" renders each figure as the batch does and, at the same resolution and cut, its
# letters alone (<id>_letters.png), its lines and points alone (<id>_lines.png) and these
# again with every dashed line drawn solid (<id>_solid.png), for the tests of the letters'
# clearance and of the ink.
set -euo pipefail

# shellcheck source=/dev/null
source "$1"
mode=$2
case $mode in
  format | batch) format=$3 style_dir=$4 work=${5-} out=${6-} ;;
  layers) format='' style_dir=$3 work=$4 out=$5 ;;
  *) echo "render_pictures: no mode \"$mode\"" >&2 && exit 2 ;;
esac

dpi=180          # 12 pt letters come out about 20 pixels high
margin=6         # white pixels around the ink
max_width=403    # the largest picture the program's picture box takes whole
max_height=119
class='\documentclass[12pt]{article}'
export max_print_line=1000 # TeX logs unbroken lines, long paths included
# Batches run in parallel already; ImageMagick's own threads would only compete with them.
export MAGICK_THREAD_LIMIT=1

fail() {
  echo "render_pictures: $1 failed; see $2" >&2
  # The source being read when TeX stopped (each is announced in the log), and the error.
  sed -n '/^!/q; s/^render_pictures: reading /in /p' "$2" | tail -n 1 >&2 || true
  grep -m1 -A8 '^!' "$2" >&2 || true
  exit 1
}

if [[ $mode == format ]]; then
  dir=${format%/*} name=${format##*/}
  mkdir -p "$dir"
  printf '%s\n\\input{%s/style.tex}\n\\dump\n' "$class" "$style_dir" >"$dir/$name.ini.tex"
  (cd "$dir" && "$latex" -ini -interaction=batchmode -halt-on-error -jobname="$name" '&latex' "$name.ini.tex" >/dev/null) ||
    fail "latex -ini" "$dir/$name.log"
  exit 0
fi

if [[ $mode == layers ]]; then shift 5; else shift 6; fi
tex=$work/tex # scratch for this run
rm -rf "$tex"
mkdir -p "$tex" "$out"

# The box of each picture's ink, "WxH+X+Y" a line: where the last step trims it.
ink_boxes() {
  "$convert" "$@" -background white -alpha remove -colorspace Gray -format '%@\n' info:
}

# fit RENDER FILE...: the files are the pages 1, 2, ... rendered at $dpi. Each page too large
# for the picture box with its margin is typeset again, by `RENDER page resolution file`, at
# the highest whole resolution at which it fits. Leaves the resolution of each page in
# page_dpi (indexed from 0).
fit() {
  local render=$1
  shift
  local -a files=("$@") todo=() again names sizes
  local i k w h d d2
  page_dpi=()
  for i in "${!files[@]}"; do
    page_dpi[i]=$dpi
    todo+=("$i")
  done
  while ((${#todo[@]})); do
    names=()
    for i in "${todo[@]}"; do names+=("${files[i]}"); done
    mapfile -t sizes < <(ink_boxes "${names[@]}")
    again=()
    for k in "${!todo[@]}"; do
      i=${todo[k]}
      IFS=x+ read -r w h _ <<<"${sizes[k]}"
      ((w + 2 * margin > max_width || h + 2 * margin > max_height)) || continue
      d=$((page_dpi[i] * (max_width - 2 * margin) / w))
      d2=$((page_dpi[i] * (max_height - 2 * margin) / h))
      ((d2 < d)) && d=$d2
      ((d < page_dpi[i])) || d=$((page_dpi[i] - 1)) # the edge pixels came out one too many
      page_dpi[i]=$d
      "$render" $((i + 1)) "$d" "${files[i]}"
      again+=("$i")
    done
    todo=("${again[@]}")
  done
}

# figure_document NAME SETUP SOURCE...: NAME.pdf in the scratch directory, one page per
# figure, the page exactly the size of the drawing; SETUP is TeX read before each drawing.
figure_document() {
  local name=$1 setup=$2 src
  shift 2
  {
    printf '\\pdfoutput=1\n%s\n' "$class"
    printf '\\input{%s/style.tex}\n\\input{%s/figure_style.tex}\n' "$style_dir" "$style_dir"
    printf '\\pdfhorigin=0pt \\pdfvorigin=0pt\n\\newsavebox\\qvbox\n'
    printf '\\begin{document}\n'
    for src in "$@"; do
      printf '\\typeout{render_pictures: reading %s}' "$src"
      printf '\\sbox\\qvbox{\\color{qvink}%s\\input{%s}}' "$setup" "$src"
      printf '\\pdfpagewidth=\\wd\\qvbox \\pdfpageheight=\\dimexpr\\ht\\qvbox+\\dp\\qvbox\\relax'
      printf '\\shipout\\vbox{\\box\\qvbox}\n'
    done
    printf '\\end{document}\n'
  } >"$tex/$name.tex"
  (cd "$tex" && "$pdflatex" -interaction=batchmode -halt-on-error "$name.tex" >/dev/null) ||
    fail pdflatex "$tex/$name.log"
}

# raster PDF RESOLUTION OUTPUT [PAGE]: every page of PDF, or one, through Ghostscript.
raster() {
  local -a pages=()
  (($# > 3)) && pages=(-dFirstPage="$4" -dLastPage="$4")
  "$gs" -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=pnggray -r"$2" -dTextAlphaBits=4 -dGraphicsAlphaBits=4 \
    "${pages[@]}" -o "$3" "$1" >/dev/null || fail gs "${1%.pdf}.log"
}
render_figure() { raster "$tex/figures.pdf" "$2" "$3" "$1"; }
render_formula() {
  (cd "$tex" && "$dvipng" -q -T tight -D "$2" -bg White -p "=$1" -l "=$1" -o "$3" formulas.dvi >/dev/null) ||
    fail dvipng "$tex/formulas.log"
}

# numbered ARRAY STEM COUNT: ARRAY gets the scratch files STEM0001.png to STEM<COUNT>.png.
numbered() {
  local -n numbered_files=$1
  local page
  numbered_files=()
  for ((page = 1; page <= $3; ++page)); do
    printf -v 'numbered_files[page - 1]' '%s/%s%04d.png' "$tex" "$2" "$page"
  done
}

# add_pages SOURCES FILES: appends each rendered file to pages, named after its source's id.
add_pages() {
  local -n added_sources=$1 added_files=$2
  local i id
  for i in "${!added_sources[@]}"; do
    id=${added_sources[i]##*/}
    pages+=("(" "${added_files[i]}" -set filename:id "${id%.tex}" ")")
  done
}

# The figures, and the resolution of each, in figure_files and figure_dpi.
render_figures() {
  figure_document figures '' "$@"
  raster "$tex/figures.pdf" "$dpi" "$tex/figure%04d.png"
  numbered figure_files figure $#
  fit render_figure "${figure_files[@]}"
  figure_dpi=("${page_dpi[@]}")
}

# finish CUT PAGE...: the last step, alike for every picture: 8-bit grey, cut (-trim: to its
# ink), a white margin. -strip keeps timestamps out, so an unchanged source gives a
# byte-identical picture.
finish() {
  local cut=$1
  shift
  "$convert" "$@" -background white -alpha remove -colorspace Gray \
    "$cut" +repage -bordercolor white -border "$margin" -strip \
    -define png:color-type=0 -define png:bit-depth=8 +adjoin "$out/%[filename:id].png"
}

if [[ $mode == layers ]]; then
  figures=()
  for src in "$@"; do
    [[ $src == /* ]] || src=$PWD/$src # TeX runs in the scratch directory
    figures+=("$src")
  done
  render_figures "${figures[@]}"
  # The same pages with only the letters, and with only the lines and points: the same
  # drawing, so the same page, with the rest of it transparent. Solid: the lines once more
  # without their dashes, so that a letter in a gap between two dashes still counts as
  # touching the line.
  lines_only='\tikzset{every picture/.append style={text opacity=0}, qvshade/.append style={fill opacity=0}}'
  figure_document letters '\tikzset{every picture/.append style={draw opacity=0, fill opacity=0, text opacity=1}}' "${figures[@]}"
  figure_document lines "$lines_only" "${figures[@]}"
  figure_document solid "$lines_only"'\tikzset{dash pattern/.code={}, dash phase/.code={}, dash/.code={}}' "${figures[@]}"
  for layer in letters lines solid; do
    raster "$tex/$layer.pdf" "$dpi" "$tex/$layer%04d.png"
    numbered "${layer}_files" "$layer" ${#figures[@]}
    for i in "${!figures[@]}"; do
      ((figure_dpi[i] == dpi)) || raster "$tex/$layer.pdf" "${figure_dpi[i]}" "${tex}/$layer$(printf %04d $((i + 1))).png" $((i + 1))
    done
  done
  # Each layer cut where the whole figure is trimmed.
  mapfile -t boxes < <(ink_boxes "${figure_files[@]}")
  pages=() layers=()
  add_pages figures figure_files
  for i in "${!figures[@]}"; do
    id=${figures[i]##*/}
    layers+=("(" "${letters_files[i]}" -crop "${boxes[i]}" -set filename:id "${id%.tex}_letters" ")")
    layers+=("(" "${lines_files[i]}" -crop "${boxes[i]}" -set filename:id "${id%.tex}_lines" ")")
    layers+=("(" "${solid_files[i]}" -crop "${boxes[i]}" -set filename:id "${id%.tex}_solid" ")")
  done
  finish -trim "${pages[@]}"
  finish +repage "${layers[@]}"
  exit 0
fi

rendered=$work/source # each source as it was last rendered
mkdir -p "$rendered"

# Files are compared in the shell: with many batches at once, every process started costs.
slurp() { IFS= read -r -d '' "$1" <"$2" || true; }

# Whatever else a picture depends on; when it changed, every picture of its kind is stale.
slurp script "${BASH_SOURCE[0]}"
slurp tools "$1"
slurp style "$style_dir/style.tex"
slurp figure_style "$style_dir/figure_style.tex"
setup_formula=$script$tools$style
setup_figure=$setup_formula$figure_style
last=
[[ -f $rendered/formula.setup ]] && slurp last "$rendered/formula.setup"
[[ $last == "$setup_formula" ]] || rm -f "$rendered"/*.tex
last=
[[ -f $rendered/figure.setup ]] && slurp last "$rendered/figure.setup"
[[ $last == "$setup_figure" ]] || rm -f "$rendered"/*_bild.tex

formulas=() figures=() done_ids=() done_texts=()
for src in "$@"; do
  [[ $src == /* ]] || src=$PWD/$src # TeX runs in the scratch directory
  id=${src##*/}
  id=${id%.tex}
  slurp text "$src"
  last=
  [[ -f $rendered/$id.tex ]] && slurp last "$rendered/$id.tex"
  [[ $last == "$text" && -f $out/$id.png ]] && continue
  case $id in
    *_bild) figures+=("$src") ;;
    *) formulas+=("$src") ;;
  esac
  done_ids+=("$id")
  done_texts+=("$text")
done
((${#done_ids[@]})) || exit 0
pages=() # each rendered page and the id it becomes

# One page per formula, in display style.
if ((${#formulas[@]})); then
  {
    printf '\\begin{document}\n'
    for src in "${formulas[@]}"; do
      printf '\\clearpage\\typeout{render_pictures: reading %s}$\\displaystyle \\input{%s}$\n' "$src" "$src"
    done
    printf '\\end{document}\n'
  } >"$tex/formulas.tex"
  (cd "$tex" && "$latex" -fmt="$format" -interaction=batchmode -halt-on-error formulas.tex >/dev/null) ||
    fail latex "$tex/formulas.log"
  (cd "$tex" && "$dvipng" -q -T tight -D "$dpi" -bg White -o 'formula%04d.png' formulas.dvi >/dev/null) ||
    fail dvipng "$tex/formulas.log"
  numbered formula_files formula ${#formulas[@]}
  fit render_formula "${formula_files[@]}"
  add_pages formulas formula_files
fi

if ((${#figures[@]})); then
  render_figures "${figures[@]}"
  add_pages figures figure_files
fi

finish -trim "${pages[@]}"

# Only now are these pictures up to date.
for i in "${!done_ids[@]}"; do
  printf '%s' "${done_texts[i]}" >"$rendered/${done_ids[i]}.tex"
done
printf '%s' "$setup_formula" >"$rendered/formula.setup"
printf '%s' "$setup_figure" >"$rendered/figure.setup"
