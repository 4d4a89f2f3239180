%!PS-Adobe-2.0 EPSF-2.0
%%BoundingBox: 0 0 580 829
 /l {lineto} def /m {moveto}                              def 577 14 translate 90 rotate 
  /Helvetica findfont 20 scalefont setfont 370 500     m
 (plate, view 2) gsave dup stringwidth pop 433 2 copy gt {exch div dup scale} {pop pop} ifelse show grestore 2 setlinewidth stroke
 .24 .24 scale newpath
   570  699 m 
   118  654 l 
   570  654 l 
   570  699 l 
 stroke
   118  654 m 
   118  654 l 
   570  699 l 
   118  654 l 
 stroke
   570  745 m 
   118  654 l 
   570  699 l 
   570  745 l 
 stroke
   118  654 m 
   118  654 l 
   570  745 l 
   118  654 l 
 stroke
  1023  745 m 
   570  654 l 
  1023  654 l 
  1023  745 l 
 stroke
   570  699 m 
   570  654 l 
  1023  745 l 
   570  699 l 
 stroke
  1023  835 m 
   570  699 l 
  1023  745 l 
  1023  835 l 
 stroke
   570  745 m 
   570  699 l 
  1023  835 l 
   570  745 l 
 stroke
  1476  790 m 
  1023  654 l 
  1476  654 l 
  1476  790 l 
 stroke
  1023  745 m 
  1023  654 l 
  1476  790 l 
  1023  745 l 
 stroke
  1476  926 m 
  1023  745 l 
  1476  790 l 
  1476  926 l 
 stroke
  1023  835 m 
  1023  745 l 
  1476  926 l 
  1023  835 l 
 stroke
  1929  835 m 
  1476  654 l 
  1929  654 l 
  1929  835 l 
 stroke
  1476  790 m 
  1476  654 l 
  1929  835 l 
  1476  790 l 
 stroke
  1929 1016 m 
  1476  790 l 
  1929  835 l 
  1929 1016 l 
 stroke
  1476  926 m 
  1476  790 l 
  1929 1016 l 
  1476  926 l 
 stroke
  2381  835 m 
  2381  654 l 
  2834  654 l 
  2834  880 l 
  2381  835 l 
 stroke
 stroke newpath 
  2381  654 m  1929  654 l 
  2381  835 m  1929 1016 l 
  1   setlinecap
  20  setlinewidth stroke
 stroke newpath
   118  654 m
   570  654 l 
  1023  654 l 
  1476  654 l 
  1929  654 l 
  2381  654 l 
  2834  654 l 
   118  654 m
   118  654 l 
   118  654 l 
  closepath 3 setlinewidth
 stroke
  /Helvetica findfont                                  10 .24 div scalefont setfont 
   118  654 m  (  1) show 
   118  654 m  (  2) show 
   118  654 m  (  3) show 
   570  654 m  (  4) show 
   570  699 m  (  5) show 
   570  745 m  (  6) show 
  1023  654 m  (  7) show 
  1023  745 m  (  8) show 
  1023  835 m  (  9) show 
  1476  654 m  ( 10) show 
  1476  790 m  ( 11) show 
  1476  926 m  ( 12) show 
  1929  654 m  ( 13) show 
  1929  835 m  ( 14) show 
  1929 1016 m  ( 15) show 
  2381  654 m  ( 16) show 
  2834  654 m  ( 17) show 
  2834  880 m  ( 18) show 
  2381  835 m  ( 19) show 
  /courier findfont 100 scalefont setfont   419  669 m  (    1) show
  /courier findfont 100 scalefont setfont   269  669 m  (    2) show
  /courier findfont 100 scalefont setfont   419  699 m  (    3) show
  /courier findfont 100 scalefont setfont   269  684 m  (    4) show
  /courier findfont 100 scalefont setfont   872  684 m  (    5) show
  /courier findfont 100 scalefont setfont   721  699 m  (    6) show
  /courier findfont 100 scalefont setfont   872  760 m  (    7) show
  /courier findfont 100 scalefont setfont   721  760 m  (    8) show
  /courier findfont 100 scalefont setfont  1325  699 m  (    9) show
  /courier findfont 100 scalefont setfont  1174  730 m  (   10) show
  /courier findfont 100 scalefont setfont  1325  820 m  (   11) show
  /courier findfont 100 scalefont setfont  1174  835 m  (   12) show
  /courier findfont 100 scalefont setfont  1778  714 m  (   13) show
  /courier findfont 100 scalefont setfont  1627  760 m  (   14) show
  /courier findfont 100 scalefont setfont  1778  880 m  (   15) show
  /courier findfont 100 scalefont setfont  1627  911 m  (   16) show
   stroke 4.2 4.2 scale
 showpage 
