%!PS-Adobe-2.0 EPSF-2.0
%%BoundingBox: 0 0 580 829
 /l {lineto} def /m {moveto}                              def 577 14 translate 90 rotate 
  /Helvetica findfont 20 scalefont setfont 370 500     m
 (domains \(with links and strings\)) gsave dup stringwidth pop 433 2 copy gt {exch div dup scale} {pop pop} ifelse show grestore 2 setlinewidth stroke
 .24 .24 scale newpath
   570  908 m 
   118  455 l 
   570  455 l 
   570  908 l 
 closepath gsave   0.0  0.0  1.0 setrgbcolor fill        grestore stroke 
 0.0 setgray
   118  908 m 
   118  455 l 
   570  908 l 
   118  908 l 
 closepath gsave   0.0  1.0  0.0 setrgbcolor fill        grestore stroke 
 0.0 setgray
   570 1360 m 
   118  908 l 
   570  908 l 
   570 1360 l 
 closepath gsave   0.9  0.0  0.9 setrgbcolor fill        grestore stroke 
 0.0 setgray
   118 1360 m 
   118  908 l 
   570 1360 l 
   118 1360 l 
 closepath gsave   0.9  0.9  0.0 setrgbcolor fill        grestore stroke 
 0.0 setgray
  1023  908 m 
   570  455 l 
  1023  455 l 
  1023  908 l 
 closepath gsave   0.0  0.9  0.9 setrgbcolor fill        grestore stroke 
 0.0 setgray
   570  908 m 
   570  455 l 
  1023  908 l 
   570  908 l 
 closepath gsave   0.9  0.9  0.9 setrgbcolor fill        grestore stroke 
 0.0 setgray
  1023 1360 m 
   570  908 l 
  1023  908 l 
  1023 1360 l 
 closepath gsave   0.9  0.7  0.7 setrgbcolor fill        grestore stroke 
 0.0 setgray
   570 1360 m 
   570  908 l 
  1023 1360 l 
   570 1360 l 
 closepath gsave   0.9  0.6  0.6 setrgbcolor fill        grestore stroke 
 0.0 setgray
  1476  908 m 
  1023  455 l 
  1476  455 l 
  1476  908 l 
 closepath gsave   0.9  0.4  0.4 setrgbcolor fill        grestore stroke 
 0.0 setgray
  1023  908 m 
  1023  455 l 
  1476  908 l 
  1023  908 l 
 closepath gsave   0.8  0.8  0.9 setrgbcolor fill        grestore stroke 
 0.0 setgray
  1476 1360 m 
  1023  908 l 
  1476  908 l 
  1476 1360 l 
 closepath gsave   0.2  0.6  0.9 setrgbcolor fill        grestore stroke 
 0.0 setgray
  1023 1360 m 
  1023  908 l 
  1476 1360 l 
  1023 1360 l 
 closepath gsave   0.7  0.4  0.9 setrgbcolor fill        grestore stroke 
 0.0 setgray
  1929  908 m 
  1476  455 l 
  1929  455 l 
  1929  908 l 
 closepath gsave   0.7  0.9  0.7 setrgbcolor fill        grestore stroke 
 0.0 setgray
  1476  908 m 
  1476  455 l 
  1929  908 l 
  1476  908 l 
 closepath gsave   0.7  0.9  0.4 setrgbcolor fill        grestore stroke 
 0.0 setgray
  1929 1360 m 
  1476  908 l 
  1929  908 l 
  1929 1360 l 
 closepath gsave   0.5  0.7  0.5 setrgbcolor fill        grestore stroke 
 0.0 setgray
  1476 1360 m 
  1476  908 l 
  1929 1360 l 
  1476 1360 l 
 closepath gsave   0.5  0.5  0.5 setrgbcolor fill        grestore stroke 
 0.0 setgray
  2381 1360 m 
  2381  455 l 
  2834  455 l 
  2834 1360 l 
  2381 1360 l 
 closepath gsave  1.0 setgray fill                  grestore stroke 
 0.0 setgray
 stroke newpath 
  2381  455 m  1929  455 l 
  2381 1360 m  1929 1360 l 
  1   setlinecap
  20  setlinewidth stroke
 stroke newpath
   118  455 m
   570  455 l 
  1023  455 l 
  1476  455 l 
  1929  455 l 
  2381  455 l 
  2834  455 l 
   118  455 m
   118  908 l 
   118 1360 l 
  closepath 3 setlinewidth
 stroke
  showpage
