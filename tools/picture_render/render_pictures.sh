#!/usr/bin/env bash
# Renders picture sources into 8-bit grey PNGs named after their formula ids.
#
#   render_pictures.sh TOOLS format FORMAT STYLE_DIR
#   render_pictures.sh TOOLS batch FORMAT STYLE_DIR WORK_DIR OUT_DIR SOURCE.tex...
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
# each on a page cut to the size of its drawing. One ImageMagick run then treats every
# picture alike: grey, trimmed to its ink, a white margin, shrunk to fit the picture box when
# too large.
set -euo pipefail

# shellcheck source=/dev/null
source "$1"
mode=$2 format=$3 style_dir=$4

dpi=180          # 12 pt letters come out about 20 pixels high
margin=6         # white pixels around the ink
max_size=403x119 # the largest picture the program's picture box takes whole
class='\documentclass[12pt]{article}'
export max_print_line=1000 # TeX logs unbroken lines, long paths included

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

work=$5 out=$6
shift 6
tex=$work/tex         # scratch for this run
rendered=$work/source # each source as it was last rendered
rm -rf "$tex"
mkdir -p "$tex" "$rendered" "$out"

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
  page=0
  for src in "${formulas[@]}"; do
    printf -v file '%s/formula%04d.png' "$tex" $((++page))
    id=${src##*/}
    pages+=("(" "$file" -set filename:id "${id%.tex}" ")")
  done
fi

# One page per figure, the page exactly the size of the drawing.
if ((${#figures[@]})); then
  {
    printf '\\pdfoutput=1\n%s\n' "$class"
    printf '\\input{%s/style.tex}\n\\input{%s/figure_style.tex}\n' "$style_dir" "$style_dir"
    printf '\\pdfhorigin=0pt \\pdfvorigin=0pt\n\\newsavebox\\qvbox\n'
    printf '\\begin{document}\n'
    for src in "${figures[@]}"; do
      printf '\\typeout{render_pictures: reading %s}' "$src"
      printf '\\sbox\\qvbox{\\color{qvink}\\input{%s}}' "$src"
      printf '\\pdfpagewidth=\\wd\\qvbox \\pdfpageheight=\\dimexpr\\ht\\qvbox+\\dp\\qvbox\\relax'
      printf '\\shipout\\vbox{\\box\\qvbox}\n'
    done
    printf '\\end{document}\n'
  } >"$tex/figures.tex"
  (cd "$tex" && "$pdflatex" -interaction=batchmode -halt-on-error figures.tex >/dev/null) ||
    fail pdflatex "$tex/figures.log"
  "$gs" -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=pnggray -r"$dpi" -dTextAlphaBits=4 -dGraphicsAlphaBits=4 \
    -o "$tex/figure%04d.png" "$tex/figures.pdf" >/dev/null || fail gs "$tex/figures.log"
  page=0
  for src in "${figures[@]}"; do
    printf -v file '%s/figure%04d.png' "$tex" $((++page))
    id=${src##*/}
    pages+=("(" "$file" -set filename:id "${id%.tex}" ")")
  done
fi

# Batches run in parallel already; ImageMagick's own threads would only compete with them.
# -strip keeps timestamps out, so an unchanged source gives a byte-identical picture.
MAGICK_THREAD_LIMIT=1 "$convert" "${pages[@]}" -background white -alpha remove -colorspace Gray \
  -trim +repage -bordercolor white -border "$margin" -resize "$max_size>" -strip \
  -define png:color-type=0 -define png:bit-depth=8 +adjoin "$out/%[filename:id].png"

# Only now are these pictures up to date.
for i in "${!done_ids[@]}"; do
  printf '%s' "${done_texts[i]}" >"$rendered/${done_ids[i]}.tex"
done
printf '%s' "$setup_formula" >"$rendered/formula.setup"
printf '%s' "$setup_figure" >"$rendered/figure.setup"
